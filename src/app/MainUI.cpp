/*
 * Fills the home page in two waves: the card at once from the global configuration, the rest when
 * one batch of loads has finished. onInit() starts both and runs again after a profile or photo
 * change, so the loader, the music and the marquee are each replaced and not added to. The
 * progress reply decides how much of the second wave is shown and where the maths button leads.
 * The share picture has a queue of its own.
 */
#include "app/MainUI.h"

#include "app/CheckVer.h"
#include "app/LoadApk.h"
#include "app/Navigation.h"
#include "app/SecondaryMainUI/CityPartner.h"
#include "app/SettingView.h"
#include "app/UploadPhoto.h"
#include "app/com/conf/Global.h"
#include "app/com/data/CmdRequest.h"
#include "app/com/data/CmdRequset_Math.h"
#include "app/com/data/LibBase.h"
#include "app/com/utils/AddressCombos.h"
#include "app/com/utils/UtilHelp.h"
#include "app/core/WeiXinApi.h"
#include "app/module_Math/GamemodelUI/TitlesAnimationUI.h"
#include "platform/base/Text.h"

namespace app {
namespace {

// Used for the notice request and for currentModuleID alike, so that both name the same module.
constexpr int mathsModule = 10;
constexpr int boyPage = 0;
constexpr int girlPage = 1;
constexpr const char* musicKey = "0";
constexpr const char* visitorPicture = "ui://Public/游客头像";

/// Counted the Chinese way: 1 in the year of birth.
int ageOf(const std::string& birthday) {
  const int thisYear = Loop::current().localTime().year;
  // Only the part before the first dash counts: in 2020, "2015-03-08" gives 2020 - 2015 + 1 = 6.
  // An empty or unreadable birthday falls back to this year, and a later year is clamped to it, so
  // both give 1.
  const int born = parseInteger(birthday.substr(0, birthday.find('-'))).value_or(thisYear);
  return thisYear - std::clamp(born, 0, thisYear) + 1;
}

// Reads from the stored share reply, so it is of use only after onHeadImg() has put that into
// weixinData.
std::string shareText(std::string_view name) {
  return textOf(field(field(GlobalConfig().weixinData, "Data"), name));
}

}  // namespace

void MainUI::onInit() {
  GUI::onInit();
  using core::WeiXinApi;
  mKey->Shortcuts(onClick("Btn_Back", *this, [this] {
    showStartScreen();
    dispose();
  }));
  mKey->Shortcuts(onClick("Btn_HandWork", *this, &MainUI::openMaths));
  mKey->Shortcuts(onClick("Btn_Head", *this, &MainUI::pickPhoto));
  mKey->Shortcuts(onClick("Btn_Setting", *this, &MainUI::openSettings));
  mKey->Shortcuts(onClick("Btn_Load", *this, &MainUI::openDownload));
  mKey->Shortcuts(onClick("Btn_Friend", *this, [this] { shareTo(WeiXinApi::WXSceneSession); }));
  mKey->Shortcuts(
      onClick("Btn_FriendCirle", *this, [this] { shareTo(WeiXinApi::WXSceneTimeline); }));
  mKey->Shortcuts(onClick("Btn_CityPartner", *this, [this] {
    dispose();
    showWindow<SecondaryMainUI::CityPartner>();
  }));
  contentPane().text("txtVer").setText(CheckVer::VerSion);
  launch<CheckVer>()->GetVerSion();
  showCard();
  load();
  // After the loads have started, since each start stops all sounds.
  if (Global().iFProgress) {
    // Registers the file under the key by which playMusic() asks for it, so this has to come
    // first.
    _music.AddSoundStr(LibBase::getUIPath("bg.mp3"), 0, 0, {}, {}, musicKey);
    playMusic();
  }
}

// The music and the marquee go first, because the marquee's steps still write to a text of this
// page.
void MainUI::dispose() {
  _music.Stop();
  _marquee.reset();
  GUI::dispose();
}

void MainUI::showCard() {
  const GlobalConfigState& config = GlobalConfig();
  if (!config.userName.empty()) {
    contentPane().text("UserName").setText(config.userName);
  }
  // Whatever is not "男", an empty value included, shows the girl's page.
  contentPane().controller("sex").setPage(config.userSex == "男" ? boyPage : girlPage);
  contentPane().text("age").setText(concat(ageOf(config.birthDay)));
}

void MainUI::load() {
  // A rerun of onInit() may come while the last batch is still loading; the fresh scope and loader
  // keep the two apart.
  _batch.reset();
  _loader = core::Loader::make(_batch);
  _loader->LibAdd(CmdRequest::GetNotice(mathsModule), {"Notice"});
  _loader->LibAdd(CmdRequest::WeiXinShare(), {"weixinshare"});
  _loader->LibAdd(LibBase::getUIPath("Address.xml"), {"AddressXml"});
  _loader->LibAdd(CmdRequset_Math::GetGamesStatus(GlobalConfigMathState::currentMathStoryId),
                  {"GamesStatus"});
  // Without a photo no "HeadImg" is queued, so onHeadImg() finds none and leaves the visitor
  // picture in place.
  if (GlobalConfig().faceBig.empty()) {
    head().setUrl(visitorPicture);
  } else {
    _loader->LibAdd(UtilHelp::UrlToHttps(GlobalConfig().faceBig), {"HeadImg", ItemType::Picture});
  }
  _loader->LibStart([this] { onHeadImg(); });
}

// Loops by starting itself again when the one-entry list has played out. The stop matters when
// onInit() runs again with the music still on.
void MainUI::playMusic() {
  _music.Stop();
  _music.PlayByKeyArray({musicKey}, [this] { playMusic(); });
}

void MainUI::onHeadImg() {
  // A table that does not pass the check leaves the one already in GlobalConfig untouched.
  if (Xml table =
          AddressCombos::checked(_loader->getXML("AddressXml"), _loader->fileOf("AddressXml"))) {
    GlobalConfig().AddressXml = std::move(table);
  }
  _progress = _loader->getCMD("GamesStatus");
  // Without the progress the photo, the notice and the share card are all skipped. The address
  // table has been stored by then.
  if (!_progress) {
    return;
  }
  if (const auto photo = _loader->getPic("HeadImg")) {
    head().setPicture(photo);
  }
  // A missing reply becomes a null Json here and in weixinData, where shareTo() tests for it.
  const Json notices = field(_loader->getCMD("Notice").value_or(Json()), "Data");
  GlobalConfig().weixinData = _loader->getCMD("weixinshare").value_or(Json());
  showShareCard();
  // Only the first notice runs: ["a", "b"] shows "1、a".
  if (notices.is_array() && !notices.empty()) {
    runMarquee("1、" + textOf(notices[0]));
  }
}

void MainUI::showShareCard() {
  contentPane().text("Text_Introduce").setText(shareText("ExtTitle"));
  const std::string address = UtilHelp::UrlToHttps(shareText("Img"));
  if (address.empty()) {
    return;
  }
  // Not through the page's loader, whose start would stop the music.
  _shareQueue.emplace();
  _shareQueue->add(std::make_shared<LoadItem>(address, ItemType::Picture, "Img"));
  // Goes through the tie because the picture can arrive after the page has closed.
  _shareQueue->onItemFinished = [this, page = Tie(*this)](LoadItem&) {
    page.call([this] {
      contentPane()
          .child<ui::Image>("Load_share")
          .setPicture(_shareQueue->get<Ptr<const Picture>>("Img"));
    });
  };
  _shareQueue->start();
}

void MainUI::runMarquee(const std::string& notice) {
  TextField& text = contentPane().text("Com_Notice/Text_Notice");
  text.setText(notice);
  const double window = contentPane().child("Com_Notice/Graph_Mask").width();
  // The time grows with the square of the distance, so long notices run more slowly. A window of
  // 400 and a text of 600 give 1000² / 40000 = 25 s, or 40 units a second; a text of 1600 gives
  // 100 s, or 20 units a second.
  const double seconds = std::pow(window + text.width(), 2) / 40'000;
  _marquee.reset();
  tweenValue(
      _marquee, {std::llround(seconds * 1000)}, text.x(), -text.width(),
      [&text](double x) { text.setX(x); },
      [this, &text, window, notice] {
        // Later passes start at the right edge of the mask, the first one wherever the text
        // stands.
        text.setX(window);
        runMarquee(notice);
      });
}

void MainUI::openMaths() {
  // Without a word on the progress, the menu asks for it again.
  const bool isNew = _progress && field(*_progress, "Data").is_null();
  dispose();
  GlobalConfig().currentModuleID = mathsModule;
  if (isNew) {
    module_Math::GamemodelUI::TitlesAnimationUI::playThenShowMenu();
  } else {
    showMenu();
  }
}

void MainUI::openSettings() {
  // Wraps a step so that it is run through this page's tie, as the settings window calls it at
  // some later time.
  const auto whileOpen = [tie = Tie(*this)](Action step) { return [=] { tie.call(step); }; };
  const auto settings = showWindow<SettingView>();
  // Either change shows on the card or the photo, so the whole page is filled again. dieFun is
  // what an account switch calls to close this page before the menu opens.
  settings->headBackFun = settings->userInfoBackFun = whileOpen([this] { onInit(); });
  settings->dieFun = whileOpen([this] { dispose(); });
}

void MainUI::openDownload() {
  showWindow<LoadApk>();
}

void MainUI::pickPhoto() {
  // The upload ends in onInit(), whose load() fetches the photo anew.
  _album.browsePhotos([this](Ptr<const Picture> picture) {
    UploadPhoto::open(std::move(picture), *this, [this] { onInit(); });
  });
}

void MainUI::shareTo(const std::string& scene) {
  const GlobalConfigState& config = GlobalConfig();
  const std::string link = config.shareServer + "/Share/index?appid=qb&uid=" + config.Uid;
  // weixinData is global: a reply stored by an earlier home page serves until this page's own
  // batch replaces it.
  if (config.weixinData.is_null()) {
    PopTip::make()->Show("还没有取得分享内容，请稍后再试。");
  } else if (!core::WeiXinApi::getInstance().sendLinkContent(
                 scene, shareText("Title"), shareText("Detail"), link, shareText("ImgShare"))) {
    PopTip::make()->Show("分享没有成功，请确认已安装微信。");
  }
}

}  // namespace app
