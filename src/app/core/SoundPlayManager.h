// A list of sounds under keys, which plays a chosen run of them one after another.
#pragma once

#include <deque>

#include "app/core/SoundPlayEn.h"
#include "platform/audio/Mixer.h"

namespace app::core {

/// Starting a run replaces the one under way; a run without any entry does nothing. A sound that
/// cannot be played, and the global stop, halt the run without a callback or an event.
class SoundPlayManager : public EventSource {
 public:
  /// An entry has finished and another follows.
  static constexpr EventType<> EVENT_SOUND_PLAY_ONE{"EVENT_SOUND_PLAY_ONE"};
  static constexpr EventType<> EVENT_SOUND_PLAY_LIST_COMPLETE{"EVENT_SOUND_PLAY_LIST_COMPLETE"};

  /// An empty key is the list's length in decimal. An entry under a known key takes its place.
  void AddSound(Ptr<Sound> sound, int frontTime = 0, int behindTime = 0, Action startFun = {},
                Action completeFun = {}, std::string key = {});
  void AddSoundStr(const std::string& address, int frontTime = 0, int behindTime = 0,
                   Action startFun = {}, Action completeFun = {}, std::string key = {});
  int Length() const { return static_cast<int>(m_SoundList.size()); }

  // Unknown keys and positions are skipped. The last two keep the end callback of the run before.
  void PlayByKey(const std::convertible_to<std::string> auto&... keys) {
    PlayByKeyArray({std::string(keys)...});
  }
  void PlayByKeyArray(const std::vector<std::string>& keys, Action onComplete = {});
  void PlayByIdx(const std::vector<int>& positions);
  void PlayAll();

  void pause();
  /// Plays the current entry again, from where `pause` has left it.
  void Play();
  void Stop();
  void dispose();

  /// The entry that is playing or waiting, or has finished last.
  Ptr<SoundPlayEn> m_PlayNowEN;

 private:
  void startNext();
  void onSoundEnd();
  void finishEntry();
  void after(int wait, void (SoundPlayManager::*step)());
  void stopChannel();

  std::vector<Ptr<SoundPlayEn>> m_SoundList;
  std::map<std::string, int> m_SoundKey;
  Millis m_SoundPosition = 0;
  Ptr<Channel> m_SoundChannel;
  /// The positions still to be played.
  std::deque<int> m_List;
  Action m_PlayComplateCallBack;
  Scope _waiting{*this};
};

}  // namespace app::core
