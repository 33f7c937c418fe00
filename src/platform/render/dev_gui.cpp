/*
 * Runs Dear ImGui as a service and hands its triangles to the overlay. Drawing creates the state
 * once there is a subscriber; from then on `RunPass` feeds input, opens a frame, lets the
 * subscribers describe the interface and closes it. The next `onDrawOnTop` turns the finished draw
 * data into overlay triangles. ImGui's y points down and the screen's up, so positions are flipped
 * on the way in and out.
 */
#include "platform/render/dev_gui.h"

#include <imgui.h>

#include "platform/input/raw_input.h"
#include "platform/render/overlay.h"
#include "platform/system/files.h"
#include "platform/system/screen.h"

namespace dravelin {
namespace {

/// Text of every size is scaled from glyphs of this many pixels.
constexpr float kGlyphSize = 32;

ImVec2 ToGui(Vec2 v) { return {v.x, v.y}; }
Vec2 FromGui(ImVec2 v) { return {v.x, v.y}; }

/// Between the screen's y, which points up, and the interface's.
Vec2 Flipped(Vec2 point) { return {point.x, ImGui::GetIO().DisplaySize.y - point.y}; }

// Needs a current ImGui context. The atlas reads the glyph outlines straight from `fontFile`,
// which therefore has to outlive its use of them.
TextureRef BakeFont(Bytes& fontFile) {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    ImFontConfig config;
    config.FontDataOwnedByAtlas = false;
    config.OversampleH = 1;
    // Room for the smaller mipmaps.
    atlas.TexGlyphPadding = 4;
    // Lines are then drawn as plain polygons instead of with strips from the atlas.
    atlas.Flags |= ImFontAtlasFlags_NoBakedLines;
    atlas.AddFontFromMemoryTTF(fontFile.data(), static_cast<int>(fontFile.size()), kGlyphSize,
                               &config);

    unsigned char* coverage = nullptr;
    Vec2i size;
    // This call builds the atlas, so the font and the flags have to be set before it. The bytes
    // stay the atlas' own.
    atlas.GetTexDataAsAlpha8(&coverage, &size.x, &size.y);
    Picture picture(size);
    // White with the coverage as alpha, so that the vertex colour alone decides the colour of the
    // text.
    for (Pixel& pixel : picture.pixels) pixel = {255, 255, 255, *coverage++};
    return std::make_shared<Texture>(std::move(picture));
}

void FeedInput() {
    ImGuiIO& io = ImGui::GetIO();
    const RawInput& input = Engine::Get<RawInput>();
    io.DisplaySize = ToGui(Vec2(Engine::Get<Screen>().size));
    io.DeltaTime = kFrameSeconds;
    io.MousePos =
        ToGui(Flipped(input.touches.empty() ? input.mousePosition : input.touches[0].position));
    // Only the first touch presses. In the pass where it ends, its position still counts while the
    // button is already up, so ImGui sees the release over the control where the finger was
    // lifted.
    io.MouseDown[0] = !input.touches.empty() && input.touches[0].phase != TouchPhase::Ended &&
                      input.touches[0].phase != TouchPhase::Canceled;
}

void AddToOverlay(const ImDrawList& source, const TextureRef& font, OverlayList& list) {
    std::vector<OverlayVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const ImDrawCmd& command : source.CmdBuffer) {
        vertices.clear();
        indices.clear();
        // Each index gets a vertex of its own, so the new indices simply count up from 0 for each
        // command, wherever its vertices lie in the shared buffer.
        for (const ImDrawIdx index :
             std::span(source.IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
            const ImDrawVert& vertex = source.VtxBuffer[index];
            const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
            indices.push_back(static_cast<std::uint32_t>(vertices.size()));
            // v is turned round because ImGui counts it from the top of the atlas, while textures
            // here have their bottom row first.
            vertices.push_back({Flipped(FromGui(vertex.pos)),
                                {vertex.uv.x, 1 - vertex.uv.y},
                                {color.x, color.y, color.z, color.w}});
        }
        const ImVec4& clip = command.ClipRect;
        // ImGui's clip is left, top, right, bottom. The flip swaps top and bottom, so the lower
        // corner takes the bottom edge: on a screen 600 high, 100 to 150 from the top becomes 450
        // to 500 from the bottom.
        list.AddTriangles({font, {Flipped({clip.x, clip.w}), Flipped({clip.z, clip.y})}}, vertices,
                          indices);
    }
}

/// Runs one control under an identity of its own, so that two may carry the same text.
template <class Control>
bool Identified(int& count, Control control) {
    // The identity is the control's place in its window, as `Show` restarts the count. A control
    // that appears or goes shifts the identities of those after it, which can interrupt a drag or
    // a press there.
    ImGui::PushID(++count);
    const bool used = control();
    ImGui::PopID();
    return used;
}

}  // namespace

// ImGui's context with what depends on it. The order of the members matters: the font file is read
// first, then the context is created, and only then can the font be baked. The destructor ends the
// context while the font file still exists.
struct DevGui::State {
    State() {
        // Keeps ImGui from storing window positions in a file.
        ImGui::GetIO().IniFilename = nullptr;
        // Otherwise ImGui's own minimum could make a small area larger than asked.
        ImGui::GetStyle().WindowMinSize = {1, 1};
    }
    ~State() { ImGui::DestroyContext(context); }

    /// Returns where the window is now.
    Vec2 Show(const std::string& title, Rect area, float textSize, ImGuiWindowFlags flags,
              const Contents& contents) {
        ImFont* glyphs = ImGui::GetFont();
        // Glyphs are baked at 32 pixels, so a text size of 16 gives a scale of 0.5. It has to be
        // set before `PushFont`, which works out the current size from it.
        glyphs->Scale = textSize / kGlyphSize;
        ImGui::PushFont(glyphs);
        // A fixed panel is put in place in each pass. A movable window takes the position only
        // when it appears, or else it would jump back while being dragged.
        ImGui::SetNextWindowPos(ToGui(area.min), flags & ImGuiWindowFlags_NoMove
                                                     ? ImGuiCond_Always
                                                     : ImGuiCond_Appearing);
        // Equal limits fix the width; the height starts at that of the area and is free to grow.
        ImGui::SetNextWindowSizeConstraints(ToGui(area.Size()), {area.Size().x, FLT_MAX});
        ImGui::Begin(title.c_str(), nullptr,
                     flags | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoCollapse);
        controlCount = 0;
        contents();
        const Vec2 position = FromGui(ImGui::GetWindowPos());
        ImGui::End();
        ImGui::PopFont();
        return position;
    }

    Bytes fontFile = ReadContent("fonts/regular.ttf");
    ImGuiContext* context = ImGui::CreateContext();
    TextureRef font = BakeFont(fontFile);
    bool hasPicture = false;
    int controlCount = 0;
};

DevGui::DevGui() {
    Engine::On(Phase::Interface).Subscribe(*this, [this] { RunPass(); });
    Engine::Get<Overlay>().onDrawOnTop.Subscribe(*this, [this](OverlayList& list) {
        // Created while drawing, so a run that draws nothing never loads the font. No pass has run
        // yet, so `hasPicture` is false and the line below returns before any draw data is asked
        // for.
        if (!state_ && onPass.HasSubscribers()) state_ = std::make_unique<State>();
        if (!state_ || !state_->hasPicture) return;
        const ImDrawData& picture = *ImGui::GetDrawData();
        for (const ImDrawList* source : std::span(picture.CmdLists, picture.CmdListsCount)) {
            AddToOverlay(*source, state_->font, list);
        }
    });
}

DevGui::~DevGui() = default;

void DevGui::RunPass() {
    if (!state_) return;
    // Cleared when the last subscriber has gone, so that its final picture does not stay on the
    // screen.
    state_->hasPicture = onPass.HasSubscribers();
    if (!state_->hasPicture) return;
    FeedInput();
    ImGui::NewFrame();
    onPass.Raise(*this);
    // Completes the draw data, which stays valid until the next `NewFrame` and can thus be drawn
    // more than once.
    ImGui::Render();
}

void DevGui::ScreenLabel(const std::string& text, Rect area, const TextStyle& style) {
    const ImFont* glyphs = ImGui::GetFont();
    const float width = area.Size().x;
    const Vec2 size = FromGui(glyphs->CalcTextSizeA(style.size, FLT_MAX, width, text.c_str()));
    // Alignment shares out the space left over: a text 80 wide in an area 200 wide starts 60 from
    // the left at 0.5 and 120 at 1. The text has been measured with the same wrap width that draws
    // it.
    const Vec2 corner = area.min + (area.Size() - size) * style.alignment;
    const ImColor color(style.color.r, style.color.g, style.color.b, style.color.a);
    ImGui::GetBackgroundDrawList()->AddText(glyphs, style.size, ToGui(corner), color, text.c_str(),
                                            nullptr, width);
}

void DevGui::Window(const std::string& title, Rect& area, float textSize,
                    const Contents& contents) {
    const Vec2 position = state_->Show(title, area, textSize, ImGuiWindowFlags_None, contents);
    // Takes over where the user has dragged the window but keeps the given size, even if the
    // contents made the window taller. While the window stays open, a position set from outside is
    // overwritten here.
    area = {position, position + area.Size()};
}

void DevGui::Panel(const std::string& id, Rect area, float textSize, const Contents& contents) {
    state_->Show(id, area, textSize, ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoMove,
                 contents);
}

void DevGui::Label(const std::string& text) { ImGui::TextUnformatted(text.c_str()); }

// "###" keeps a text that changes while the button is down out of the control's identity.
bool DevGui::Button(const std::string& text) {
    return Identified(state_->controlCount, [&] {
        // A width of `-FLT_MIN` reaches to the right edge of the window; a height of 0 means the
        // default one.
        return ImGui::Button((text + "###").c_str(), {-FLT_MIN, 0});
    });
}

bool DevGui::Toggle(const std::string& text, bool& on) {
    return Identified(state_->controlCount,
                      [&] { return ImGui::Checkbox((text + "###").c_str(), &on); });
}

bool DevGui::Toolbar(std::span<const std::string> choices, int& chosen) {
    bool used = false;
    for (int i = 0; i < std::ssize(choices); ++i) {
        if (i > 0) ImGui::SameLine();
        // `|=` always evaluates its right side, so the remaining buttons are still drawn after one
        // was used. Pressing the button already chosen counts as use too.
        used |= Identified(state_->controlCount,
                           [&] { return ImGui::RadioButton(choices[i].c_str(), &chosen, i); });
    }
    return used;
}

bool DevGui::Slider(float& value, float min, float max) {
    ImGui::SetNextItemWidth(-FLT_MIN);
    return Identified(state_->controlCount,
                      [&] { return ImGui::SliderFloat("###", &value, min, max); });
}

}  // namespace dravelin
