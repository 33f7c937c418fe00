#pragma once

#include <string>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"

/// Settings and marks that a scene's author leaves on nodes. None does anything while the game
/// runs, but for the water's, which hands its values to a material.
namespace dravelin {

class WaterLevelProperties : public Component {
public:
    MaterialRef material;
    float waveFactor = 1;
    float waveBendSpeed = 1;
    float waveBendHeight = 0.2f;

    void OnFirstFrame() override {
        material->parameters["_WaveFactor"] = waveFactor;
        material->parameters["_WaveBendSpeed"] = waveBendSpeed;
        material->parameters["_WaveBendHeight"] = waveBendHeight;
    }
};

enum class GameEngineVertexAmbientOcclusionMeshCompression { Off, Low, Medium, High };

/// One pass of baking light into vertex colours.
struct GameEngineVertexAmbientOcclusionAdditionPass {
    float occlusionIntensity = 1;
    float occlusionDistance = 1;
    float indirectLightIntensity = 0;
};

struct GameEngineVertexAmbientOcclusion : Component {
    GameEngineVertexAmbientOcclusionAdditionPass firstPass;
    std::vector<GameEngineVertexAmbientOcclusionAdditionPass> additionalPasses;
    GameEngineVertexAmbientOcclusionMeshCompression meshCompression{};
    bool useOriginalMeshColors = false;
    bool isTemplatePreComputed = false;
    int random = 0;
};

struct GameEngineVertexAmbientOcclusionMesh : Component {
    MeshRef coloredMesh;
    MeshRef originalMesh;
    std::vector<Color> colors;
};

struct GameEngineVertexAmbientOcclusionExclude : Component {};

/// Says that an enumeration's values may be combined.
struct EnumFlagAttribute {
    std::string enumName;
};

struct Birds : Component {};
struct ShowNormals : Component {};
struct ReloadLevel : Component {};

}  // namespace dravelin
