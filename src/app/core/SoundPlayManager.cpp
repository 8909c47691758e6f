/*
 * Plays a run as a chain of steps. `startNext` takes a position and waits the front time, `Play`
 * opens a channel, the channel's end starts the second wait, and `finishEntry` goes on to the next
 * entry or reports the end of the run. Both waits go through `after`, which keeps at most one
 * pending step in `_waiting`. `Stop` can therefore break the chain anywhere by dropping the
 * channel and the wait.
 */
#include "app/core/SoundPlayManager.h"

#include <numeric>

#include "platform/net/Http.h"

namespace app::core {
namespace {

/// A pause this early starts the sound over.
constexpr Millis shortestResume = 100;

/// Takes a copy, since a callback may replace itself.
void runIfSet(Action action) {
  if (action) {
    action();
  }
}

bool canPlay(const Ptr<SoundPlayEn>& entry) {
  return entry && entry->sound && entry->sound->state() != Sound::State::Failed;
}

}  // namespace

void SoundPlayManager::AddSound(Ptr<Sound> sound, int frontTime, int behindTime, Action startFun,
                                Action completeFun, std::string key) {
  if (key.empty()) {
    key = std::to_string(Length());
  }
  // With three entries in the list a new key gets position 3, and the list grows by one to hold
  // it. A known key keeps its position, so the positions stored for other keys stay valid.
  const auto [known, isNew] = m_SoundKey.try_emplace(key, Length());
  if (isNew) {
    m_SoundList.emplace_back();
  }
  m_SoundList[known->second] = std::make_shared<SoundPlayEn>(
      std::move(sound), frontTime, behindTime, key, std::move(startFun), std::move(completeFun));
}

void SoundPlayManager::AddSoundStr(const std::string& address, int frontTime, int behindTime,
                                   Action startFun, Action completeFun, std::string key) {
  if (!address.empty()) {
    AddSound(Http::current().streamSound(address), frontTime, behindTime, std::move(startFun),
             std::move(completeFun), std::move(key));
  }
}

void SoundPlayManager::PlayByKeyArray(const std::vector<std::string>& keys, Action onComplete) {
  m_PlayComplateCallBack = std::move(onComplete);
  std::vector<int> positions;
  // The order of the keys is the order of play, and a key given twice is played twice.
  for (const std::string& key : keys) {
    if (const auto found = m_SoundKey.find(key); found != m_SoundKey.end()) {
      positions.push_back(found->second);
    }
  }
  PlayByIdx(positions);
}

void SoundPlayManager::PlayByIdx(const std::vector<int>& positions) {
  Stop();
  m_List.assign(positions.begin(), positions.end());
  // `startNext` indexes the list without a check, so positions outside it must go here. With three
  // entries, 2, 5, 0 becomes 2, 0.
  std::erase_if(m_List, [this](int position) { return position < 0 || position >= Length(); });
  startNext();
}

void SoundPlayManager::PlayAll() {
  std::vector<int> positions(m_SoundList.size());
  std::iota(positions.begin(), positions.end(), 0);
  PlayByIdx(positions);
}

void SoundPlayManager::pause() {
  if (m_SoundChannel) {
    const Millis position = m_SoundChannel->position();
    // A pause at 100 ms resumes from 0, one at 101 ms from 101.
    m_SoundPosition = position > shortestResume ? position : 0;
    m_SoundChannel->stop();
  }
}

void SoundPlayManager::Play() {
  if (!m_PlayNowEN) {
    return;
  }
  // The callback runs on each call, so also when a paused entry resumes. It may change or empty
  // the list, which is why `canPlay` looks at the entry only afterwards.
  runIfSet(m_PlayNowEN->startFun);
  stopChannel();
  if (canPlay(m_PlayNowEN)) {
    m_SoundChannel = playSound(m_PlayNowEN->sound, {.start = m_SoundPosition});
    m_SoundChannel->on(Channel::finished, *this, &SoundPlayManager::onSoundEnd);
  }
}

void SoundPlayManager::Stop() {
  m_SoundPosition = 0;
  stopChannel();
  _waiting.reset();
}

void SoundPlayManager::dispose() {
  Stop();
  m_SoundKey.clear();
  m_PlayNowEN.reset();
  m_SoundList.clear();
  m_List.clear();
}

void SoundPlayManager::startNext() {
  if (!m_List.empty()) {
    m_PlayNowEN = m_SoundList[m_List.front()];
    // The position leaves the queue before the entry plays, so an empty `m_List` in `finishEntry`
    // means that this entry was the last.
    m_List.pop_front();
    after(m_PlayNowEN->frontTime, &SoundPlayManager::Play);
  }
}

void SoundPlayManager::onSoundEnd() {
  // A download that fails also ends its playback; going on would spin a looping entry for ever.
  if (canPlay(m_PlayNowEN)) {
    after(m_PlayNowEN->behindTime, &SoundPlayManager::finishEntry);
  }
}

void SoundPlayManager::finishEntry() {
  // The next entry must start at its beginning, not where a pause left this one.
  m_SoundPosition = 0;
  runIfSet(m_PlayNowEN->completeFun);
  if (m_List.empty()) {
    runIfSet(m_PlayComplateCallBack);
    raise(EVENT_SOUND_PLAY_LIST_COMPLETE);
  } else {
    raise(EVENT_SOUND_PLAY_ONE);
    startNext();
  }
}

void SoundPlayManager::after(int wait, void (SoundPlayManager::*step)()) {
  _waiting.reset();
  // A wait of 0 runs the step within this call, so an entry without a front time is already
  // started when `PlayByIdx` returns.
  if (wait == 0) {
    (this->*step)();
  } else {
    Loop::current().after(wait, _waiting, [this, step] { (this->*step)(); });
  }
}

void SoundPlayManager::stopChannel() {
  if (m_SoundChannel) {
    m_SoundChannel->stop();
    // Once the pointer is empty, `pause` does nothing until `Play` opens another channel.
    m_SoundChannel.reset();
  }
}

}  // namespace app::core
