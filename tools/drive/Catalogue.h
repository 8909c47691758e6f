// A list of named jobs that source files add to by being linked: the gallery's tours, the
// benchmark's measurements.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace drive {

/// Define one as a constant in the file that describes the job.
template <class Context>
class CatalogueEntry {
 public:
  using Job = std::function<void(Context&)>;

  CatalogueEntry(const std::string& name, Job job) { all()[name] = std::move(job); }
  /// One job for each number from `first` to `last`, named `name` and the number in three digits.
  CatalogueEntry(const std::string& name, int first, int last,
                 std::function<void(Context&, int)> job) {
    for (int number = first; number <= last; ++number) {
      all()[name + std::to_string(1000 + number).substr(1)] = [=](Context& context) {
        job(context, number);
      };
    }
  }

  static std::map<std::string, Job>& all() {
    static std::map<std::string, Job> jobs;
    return jobs;
  }
};

}  // namespace drive
