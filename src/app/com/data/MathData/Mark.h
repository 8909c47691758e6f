// The roots of the maths part's downloaded files. Callers append "/" and the rest of the path.
#pragma once

#include "app/com/conf/GlobalConfig_Math.h"
#include "app/com/data/LibBase.h"
#include "platform/movie/Symbol.h"

namespace app::com::data::MathData {

struct Mark {
  static constexpr const char* UI_ID = GlobalConfigMathState::UI_ID;
  /// The folder below `PNAME_LIB` that holds movies and their pictures.
  static constexpr const char* movieFolder = "/swf";

  /// Screen movies.
  static std::string PNAME_MODULE() { return LibBase::getUIPath("qbmodule"); }
  /// Sounds, further movies, pictures and XML.
  static std::string PNAME_LIB() { return LibBase::getUIPath("qblib"); }

  /// "/gameModule/game1", without the extension.
  static std::string screenMovie(const std::string& path) {
    return PNAME_MODULE() + path + movieExtension;
  }
  /// "/blackboard/0_0", below the movie folder and without the extension.
  static std::string libraryMovie(const std::string& path) {
    return PNAME_LIB() + movieFolder + path + movieExtension;
  }
  /// "/title/1", below the sound folder and without the extension.
  static std::string sound(const std::string& path) { return PNAME_LIB() + "/mp3" + path + ".mp3"; }
};

}  // namespace app::com::data::MathData
