/*
 * Runs a node script as a child process and asks it for the words of a text. One end of a socket
 * pair is the child's input and output; a line of text goes out and a line of words comes back,
 * which is then taken apart into tags and readings. The child lives as long as the object that
 * started it.
 */
#include "kit/sound/Dictionary.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <mutex>

#include "kit/BuildRun.h"

namespace kit {
namespace {

class Dictionary {
 public:
  Dictionary() {
    int ends[2];
    std::string program = "node";
    std::string script = contentFolder() / "kit/sound/readings.mjs";
    char* arguments[] = {program.data(), script.data(), nullptr};
    // Close-on-exec keeps the parent's end out of child processes, where an open copy would hold
    // back the end of input. The duplicates made for stdin and stdout stay open.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
      throw BuildError("cannot make a socket");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const int error = posix_spawnp(&_process, "node", &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy left open, recv would wait on after the child had ended.
    close(ends[1]);
    _socket = ends[0];
    if (error != 0) {
      throw BuildError("cannot start node");
    }
  }

  ~Dictionary() {
    // Closing comes first, so that the child sees the end of its input before this waits for its
    // exit.
    close(_socket);
    waitpid(_process, nullptr, 0);
  }

  Dictionary(const Dictionary&) = delete;
  Dictionary& operator=(const Dictionary&) = delete;

  std::string ask(std::u32string_view text) {
    // Held from question to answer, so that no thread reads the answer meant for another.
    const std::scoped_lock lock(_mutex);
    const std::string line = encodeUtf8(text) + '\n';
    // If the child is gone, the flag prevents a SIGPIPE that would end the build; the recv below
    // then reports it.
    send(_socket, line.data(), line.size(), MSG_NOSIGNAL);
    std::string answer;
    // A stream keeps no message bounds, so an answer may come in several pieces; the newline marks
    // its end.
    while (!answer.ends_with('\n')) {
      char block[4096];
      const ssize_t count = recv(_socket, block, sizeof block, 0);
      if (count <= 0) {
        throw BuildError("the dictionary program has ended");
      }
      answer.append(block, count);
    }
    answer.pop_back();
    return answer;
  }

 private:
  std::mutex _mutex;
  pid_t _process = 0;
  int _socket = -1;
};

}  // namespace

std::vector<DictionaryWord> wordsOf(std::u32string_view text) {
  // Declared out here so that a dictionary started for this call lives until the answer is read.
  std::optional<Dictionary> ownDictionary;
  Dictionary* dictionary = recordOfRun<Dictionary>();
  if (!dictionary) {
    dictionary = &ownDictionary.emplace();
  }
  std::vector<DictionaryWord> words;
  for (const std::string& word : split(dictionary->ask(text), ' ')) {
    // "n:shu1,ben3" becomes the tag "n" and two readings.
    const auto colon = word.rfind(':');
    if (colon == std::string::npos) {
      throw BuildError("the dictionary program answered \"", word, '"');
    }
    words.push_back({word.substr(0, colon), split(word.substr(colon + 1), ',')});
  }
  return words;
}

}  // namespace kit
