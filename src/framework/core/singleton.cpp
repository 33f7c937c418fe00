/*
 * Does the part of GameEngineSingleton's creation that needs no template parameter: naming the
 * type, reporting misuse and supplying a node for the manager. The singleton adds the component
 * itself afterwards, if the node doesn't already have it.
 */
#include "framework/core/singleton.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "platform/formats/log.h"
#include "platform/system/files.h"

namespace dravelin::detail {
namespace {

// Copies of a template carry the "(Clone)" suffix, so a node with the plain name is preferred and
// a copy is the second choice.
Node* FindManagerNode(const std::string& type) {
    Node* node = FindNode(type);
    return node ? node : FindNode(type + "(Clone)");
}

Node* CopyTemplate(std::string_view name) {
    try {
        return InstantiateByName(name);
    } catch (const ContentError&) {
        // Broken content must surface, while other exceptions end in a null that makes the caller
        // fall back to a plain node.
        throw;
    } catch (const std::exception& error) {
        LogWarning("GameEngineSingleton: template {} failed: {}", name, error.what());
        // Whatever it had built would otherwise stand beside the manager that is made instead.
        if (Node* remains = FindNode(std::string(name) + "(Clone)")) remains->Destroy();
        return nullptr;
    }
}

}  // namespace

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence `std::free`; on failure it gives null and the raw
    // name is used.
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string qualified = readable ? readable.get() : type.name();
    // "dravelin::GameEnginePatch" has its last colon at 9, so the text from 10 on is kept. Without
    // a colon, `npos + 1` wraps to 0 and keeps the whole name.
    return qualified.substr(qualified.rfind(':') + 1);
}

void WarnOfRequestWhileQuitting(const ManagerComplaints& complaints, const std::string& type) {
    LogWarning("{}requested Instance while terminating {}", complaints.terminating, type);
}

void ThrowTooManyManagers(const ManagerComplaints& complaints, const std::string& type,
                          std::size_t count) {
    LogError("{}there are {} of {}", complaints.count, count, type);
    throw TooManyManagers(fmt::format("{}Too many ({}) prefab singletons of type: {}",
                                      complaints.tooMany, count, type));
}

Node& FindOrMakeManagerNode(const std::string& type, const TemplateAttribute* mark) {
    Node* node = FindManagerNode(type);
    if (!node && mark) node = CopyTemplate(mark->Name.empty() ? type : mark->Name);
    return node ? *node : CreateNode(type);
}

}  // namespace dravelin::detail
