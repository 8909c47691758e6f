#include "kit/sound/Readings.h"

#include <fstream>
#include <map>
#include <mutex>
#include <set>

#include "kit/BuildRun.h"

namespace kit {
namespace {

/// The folder of the recipe that the thread runs, one for each thread as each runs one recipe at
/// a time.
thread_local std::string recipeFolder;

/// By folder, then sentence: the readings spoken.
struct ReadingsSpoken {
  std::mutex mutex;
  std::map<std::string, std::map<std::string, std::set<std::string>>> byFolder;
};

FilePath fileOf(const std::string& folder) {
  return contentFolder() / folder / "readings.txt";
}

std::map<std::string, std::string> reviewedIn(const std::string& folder) {
  std::map<std::string, std::string> reviewed;
  std::ifstream file(fileOf(folder));
  for (std::string line; std::getline(file, line);) {
    const auto tab = line.find('\t');
    if (tab != std::string::npos) {
      reviewed[line.substr(0, tab)] = line.substr(tab + 1);
    }
  }
  return reviewed;
}

}  // namespace

void setRecipeFolder(std::string folder) {
  recipeFolder = std::move(folder);
}

// A recipe runs within a build's run, which the thread must have been lent: a reading that went
// unnoted would ship unreviewed, so without one these throw.
void noteReviewed(std::string_view sentence, const std::string& pinyin) {
  if (recipeFolder.empty()) {
    return;
  }
  ReadingsSpoken& spoken = BuildRun::current().record<ReadingsSpoken>();
  const std::scoped_lock lock(spoken.mutex);
  spoken.byFolder[recipeFolder][std::string(sentence)].insert(pinyin);
}

void noteRecorded(std::string_view sentence) {
  if (recipeFolder.empty()) {
    return;
  }
  ReadingsSpoken& spoken = BuildRun::current().record<ReadingsSpoken>();
  const std::scoped_lock lock(spoken.mutex);
  spoken.byFolder[recipeFolder][std::string(sentence)];
}

std::vector<std::string> reviewProblems(bool isWhole) {
  ReadingsSpoken& spoken = BuildRun::current().record<ReadingsSpoken>();
  const std::scoped_lock lock(spoken.mutex);
  std::vector<std::string> problems;
  for (const auto& [folder, sentences] : spoken.byFolder) {
    const std::string file = concat("content/", folder, "/readings.txt");
    const std::map<std::string, std::string> reviewed = reviewedIn(folder);
    for (const auto& [sentence, readings] : sentences) {
      const auto found = reviewed.find(sentence);
      for (const std::string& reading : readings) {
        if (found == reviewed.end()) {
          problems.push_back(concat(file, ": no reviewed reading for \"", sentence,
                                    "\"; the voice reads it \"", reading, '"'));
        } else if (found->second != reading) {
          problems.push_back(concat(file, ": \"", sentence, "\" is reviewed as \"", found->second,
                                    "\" but the voice reads it \"", reading, '"'));
        }
      }
    }
    for (const auto& [sentence, reading] : reviewed) {
      if (isWhole && !sentences.contains(sentence)) {
        problems.push_back(concat(file, ": nothing speaks \"", sentence, '"'));
      }
    }
  }
  return problems;
}

}  // namespace kit
