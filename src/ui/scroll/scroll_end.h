#pragma once

namespace dravelin {

enum class ScrollEnd { Beginning = 0, End = 1 };

}  // namespace dravelin
