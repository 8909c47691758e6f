/*
 * Fetches a ranking page by page and fills ten fixed lines with it. AbstractAdd queues the first
 * page along with the movie; turnTo queues another and fills the lines once the loader calls back.
 * Each request goes under the same reply id, which fillRows reads.
 */
#include "app/module_Math/others_ui/RankList_ui.h"

#include "app/com/data/CmdRequset_Math.h"
#include "app/module_Math/ReplyData.h"
#include "platform/base/Text.h"

namespace app::module_Math::others_ui {
namespace {

constexpr int rowCount = 10;
constexpr const char* replyId = "rankList_xml";

struct Row {
  std::string name;
  double time;
  std::string date;
};

struct Page {
  int pageCount = 0;
  std::vector<Row> rows;
};

std::optional<Row> readRow(const Json& row) {
  const auto time = durationOf(field(row, "Time"));
  if (!time) {
    return {};
  }
  return Row{textOf(field(row, "Userbabyname")), *time, textOf(field(row, "Playtime"))};
}

// A reply that lacks a usable page count or list is refused as a whole.
std::optional<Page> readPage(const Json& reply) {
  const Json& data = field(reply, "Data");
  const auto pageCount = integerOf(field(data, "PageNum"), 0, std::numeric_limits<int>::max());
  const auto rows = readList(field(data, "Toplist"), readRow);
  if (!pageCount || !rows) {
    return {};
  }
  return Page{*pageCount, *rows};
}

}  // namespace

void RankList_ui::AbstractAdd() {
  addScreenMovie("/others_ui/rankList");
  queuePage();
}

void RankList_ui::AbstractIndeControl() {
  ClosingPopup::AbstractIndeControl();
  addEvent(_ui->child("s_btn"), events::click, [this] { turnTo(_page - 1); });
  addEvent(_ui->child("x_btn"), events::click, [this] { turnTo(_page + 1); });
  fillRows();
}

void RankList_ui::queuePage() {
  if (_type != TYPE_PRACTICE) {
    _loader->LibAdd(CmdRequset_Math::examRankingList(_page, _id), {replyId});
  }
}

void RankList_ui::turnTo(int page) {
  // Set first, since the request is built from _page. The page stays in range because fillRows
  // hides the button that would lead past either end.
  _page = page;
  queuePage();
  _loader->LibStart([this] { fillRows(); });
}

void RankList_ui::fillRows() {
  const auto reply = _type == TYPE_PRACTICE ? std::nullopt : readReply(*_loader, replyId, readPage);
  // Without a reply the page is empty, and the buttons go by the last count that was heard.
  const auto [pageCount, rows] = reply.value_or(Page{_pageNum});
  _pageNum = pageCount;
  _ui->child("s_btn").setVisible(_page > 1);
  _ui->child("x_btn").setVisible(_page < _pageNum);
  _ui->clip("mc_mc").stopAt(_page);
  for (int index = 0; index < rowCount; ++index) {
    Clip& line = _ui->clip(concat('p', index, "_mc"));
    // Lines beyond the rows received are hidden, and rows beyond the tenth are not shown.
    line.setVisible(index < std::ssize(rows));
    if (line.isVisible()) {
      line.text("user").setText(rows[index].name);
      // Cut to one decimal, not rounded: 12380 gives 123, then 12.3.
      line.text("time").setNumber(std::floor(rows[index].time / 100) / 10);
      line.text("playTime").setText(rows[index].date);
    }
  }
}

}  // namespace app::module_Math::others_ui
