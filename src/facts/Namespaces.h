// The application's namespaces follow its folders, and those of the facts the folders of the
// application that they belong to. The folders that every screen draws on are open throughout
// `app`; `core` and `core::Math_core` are named, since each has a `Loader`.
#pragma once

namespace platform {}

namespace app {

using namespace platform;

namespace com {
namespace conf {}
namespace data {
inline namespace MathData {}
}  // namespace data
namespace utils {
inline namespace utils_math {}
}  // namespace utils
}  // namespace com

using namespace com::conf;
using namespace com::data;
using namespace com::utils;

}  // namespace app
