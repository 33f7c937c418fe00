#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/storage/property_list.h"

/// The static files that can change without a new build.
namespace dravelin {

/// The file's address in the build's bucket, with a query that defeats caches on the way.
std::string BucketFileAddress(std::string_view fileName);

/// Calls one of the two on a later frame, unless `owner` has ended. A document that does not load
/// whole is an error.
void DownloadPropertyList(const Owner& owner, std::string address,
                          const std::function<void(GameEnginePropertyList)>& onLoaded,
                          const std::function<void(std::string_view)>& onError);

}  // namespace dravelin
