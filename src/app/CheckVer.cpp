/*
 * Loads a version file, compares its entry for this product with the running version, and offers
 * or demands the update. Agreeing leads through `download` and `install`, which saves the package,
 * checks its signature and hands it to the installer. Each path finishes in `end()`, directly or
 * through `giveUp`, and `_version` must be set before `install` names the file by it.
 */
#include "app/CheckVer.h"

#include "app/bridges/Ane.h"
#include "app/com/conf/GlobalConfig.h"
#include "app/com/data/CmdRequest.h"
#include "app/com/utils/PopTip.h"
#include "app/core/Loader.h"
#include "platform/base/Text.h"
#include "platform/device/Device.h"

namespace app {
namespace {

constexpr const char* updateTitle = "版本更新";

/// Versions are decimal numbers, so 3.10 is below 3.5. What is no number is never newer.
bool isNewer(const std::string& version) {
  return parseNumber(version) > parseNumber(CheckVer::VerSion);
}

/// The version comes from the network, and must not lead out of the cache folder.
FilePath packageFile(std::string version) {
  // Without slashes the name cannot change folders: "3.6/../x" becomes "3.6..", and the file
  // "3.6...apk".
  std::erase_if(version, [](char letter) { return !contains("0123456789.", {&letter, 1}); });
  return Device::current().cacheFolder() / (version + ".apk");
}

void deleteOldPackages() {
  std::error_code error;
  // A file that cannot be removed does not stop the loop, because `increment` sets `error` anew
  // before it is tested. Failing to open or read the folder does.
  for (std::filesystem::directory_iterator entry(Device::current().cacheFolder(), error), end;
       !error && entry != end; entry.increment(error)) {
    if (entry->path().string().ends_with(".apk") && !entry->is_directory(error)) {
      std::filesystem::remove(entry->path(), error);
    }
  }
}

bool hasInstaller() {
  try {
    bridges::Ane::TOther().extension();
    return true;
  } catch (const bridges::MissingContext&) {
    return false;
  }
}

}  // namespace

CheckVer::CheckVer() : _loader(core::Loader::make(*this)) {}

void CheckVer::GetVerSion() {
  _loader->LibAdd(CmdRequest::GetVer(), {"Version", ItemType::Xml});
  _loader->LibStart([this] { onVersionFile(); });
}

void CheckVer::onVersionFile() {
  const Xml file = _loader->getXML("Version", true);
  const std::string product = lowerCase(GlobalConfig().CXNAME);
  // A missing file or product gives an empty node, whose attributes read as empty text. Neither
  // version is then newer, and the check ends quietly.
  const XmlNode entry = file ? file->document_element().child(product.c_str()) : XmlNode();
  _version = entry.attribute("ver").value();
  _url = entry.attribute("url").value();
  // If this were version 3.5, a `minVer` of 3.6 would force the update, while a `minVer` of 3.0
  // with a `ver` of 3.6 would only offer it.
  const bool isForced = isNewer(entry.attribute("minVer").value());
  if (!isForced && !isNewer(_version)) {
    end();
    return;
  }
  PopTip::make(
      *this, [this] { download(); }, [this] { end(); })
      ->Show("检测到新版本：" + _version + (isForced ? "，现有旧版本已经停止使用" : "，是否下载？"),
             updateTitle, 0, isForced ? PopTip::POPTYPE_CONFIRM : PopTip::POPTYPE_CONFIRM_CANCEL);
}

void CheckVer::download() {
  // Asked first, so that nothing is deleted or downloaded on a device that cannot install the
  // package.
  if (!hasInstaller()) {
    giveUp("这台设备不能自动安装，\n请到应用商店更新。");
    return;
  }
  deleteOldPackages();
  _loader->LibAdd(_url, {"clientAPK", ItemType::Binary});
  _loader->LibStart([this] { install(); }, true, "正在下载升级包...@sd");
}

void CheckVer::install() {
  const Bytes bytes = _loader->getLoader().get<Bytes>("clientAPK", true);
  const FilePath file = packageFile(_version);
  if (bytes.empty()) {
    end();  // The queue has reported the failed download.
  } else if (!writeFile(file, bytes)) {
    giveUp("升级包保存失败，\n请清理存储空间后再试。");
  } else if (!Device::current().installer->isSignedLikeApplication(file)) {
    // The signature is read from the saved file, so a rejected package is already on disk and has
    // to be removed.
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    giveUp("升级包没有通过安全检查，\n请到应用商店更新。");
  } else {
    bridges::Ane::TOther().AppInstall(std::filesystem::absolute(file).string());
    end();
  }
}

void CheckVer::giveUp(const std::string& message) {
  // The popup is not given this object as owner, since `end()` follows at once.
  PopTip::make()->Show(message, updateTitle);
  end();
}

}  // namespace app
