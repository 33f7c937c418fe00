#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/client_width.h"
#include "protocol/json_bounds.h"
#include "protocol/requests.h"
#include "protocol/wire_types.h"

namespace dravelin::server {

/// A request is read on the network threads before it waits for its turn, so it is bounded to
/// what costs little there: writing a value recurses, and each member of an object is compared with
/// those before it. The game's own requests hold some 500 values at the most.
inline constexpr JsonBounds kRequestBounds{.maxBytes = request::kMaxBodyBytes,
                                           .maxDepth = 16,
                                           .maxValues = 2048,
                                           .maxMembers = kMaxClientMembers,
                                           .maxMemberLooks = kMaxClientMemberLooks,
                                           // A long key costs no more to compare than to read.
                                           .maxKeyBytes = request::kMaxBodyBytes};

/// Refuses what is no JSON object, or is deeper or wider than any request needs to be.
Json ParseBody(std::string_view body);

/// Reads an object that a client sent, which must outlive it. Whatever is missing, of another type
/// or out of range refuses the request.
class Arguments {
public:
    static constexpr std::size_t kMaxText = 256;

    /// Without any member.
    Arguments();
    explicit Arguments(const Json& object) : object_(&object) {}

    bool Has(std::string_view name) const { return Find(name) != nullptr; }

    std::string Text(std::string_view name, std::size_t maxBytes = kMaxText) const;
    int Integer(std::string_view name, int min, int max) const;
    double Number(std::string_view name) const;

    // These count as empty or false when they are missing.
    std::string TextOrEmpty(std::string_view name) const { return Has(name) ? Text(name) : ""; }
    bool Flag(std::string_view name) const;
    Arguments Object(std::string_view name) const;
    std::vector<std::string> Texts(std::string_view name) const;

    const Json& All() const { return *object_; }

private:
    const Json* Find(std::string_view name) const;

    const Json* object_;
};

}  // namespace dravelin::server
