/*
 * Shows exam papers as tiles and fetches the names of a page when it is first reached.
 * `fetchNames` leads through the loader to `onNames` and on to `drawTiles`; a page fetched before
 * goes straight to `drawTiles`. While `LoadOver` is true, every click but the exit is ignored, so
 * `_currentPage` still fits the names when they arrive.
 */
#include "app/module_Math/examModule/ExamModuleUI.h"

#include "app/Navigation.h"
#include "app/com/data/CmdRequset_Math.h"
#include "app/module_Math/ReplyData.h"
#include "app/module_Math/examModule/ExamUI.h"
#include "platform/base/Text.h"

namespace app::module_Math::examModule {

void ExamModuleUI::AbstractControl() {
  _ui->clip("state_mc").stopAt(2);
  // Hidden until `onNames` has something to draw.
  hide();
  addEvent(*_ui, events::click, &ExamModuleUI::onClick);
  fetchNames();
}

void ExamModuleUI::fetchNames() {
  LoadOver = true;
  for (int tile = 1; tile <= tilesInUse(); ++tile) {
    // The key carries the paper's number, not the tile's: with eight to a page, tile 3 of page 2
    // is paper 11.
    _loader->LibAdd(CmdRequset_Math::getPaperName(paperOn(tile)),
                    {concat("paperName", paperOn(tile))});
  }
  _loader->LibStart([this] { onNames(); });
}

void ExamModuleUI::onNames() {
  LoadOver = false;
  show();
  for (int tile = 1; tile <= tilesInUse(); ++tile) {
    if (const auto reply = _loader->getCMD(concat("paperName", paperOn(tile)))) {
      paperNameArr[paperOn(tile)] = textOf(field(field(*reply, "Data"), "PaperName"));
    }
  }
  drawTiles();
}

void ExamModuleUI::drawTiles() {
  for (int index = 1; index <= pagePaperNum; ++index) {
    Clip& tile = _ui->clip(concat("mc", index));
    tile.setVisible(index <= tilesInUse());
    if (tile.isVisible()) {
      const int paper = paperOn(index);
      // At level 5, papers 1 to 5 are open. The frame set below also serves `onClick` as the
      // record of this.
      const bool isOpen = paper <= GlobalConfig_Math().currentGameLevel;
      const std::string& name = paperNameArr[paper];
      tile.stopAt(isOpen ? 1 : 2);
      tile.setHandCursor(isOpen);
      tile.text("name_txt").setText(name.empty() ? concat("试卷", paper) : name);
    }
  }
  _ui->child("s_btn").setVisible(_currentPage > 1);
  _ui->child("x_btn").setVisible(_currentPage < _totalPage);
  _ui->text("currentPage_txt").setText(concat(_currentPage, '/', _totalPage));
}

void ExamModuleUI::onClick(PointerEvent& event) {
  const std::string name = event.object().name();
  if (name == "exit_btn") {
    exit();
    showMenu();
  } else if (LoadOver) {
    // The tiles still show the page before.
  } else if (name.starts_with("mc")) {
    if (_ui->clip(name).frame() == 1) {
      launch<ExamUI>(paperOn(parseInteger(name.substr(2)).value_or(1)), _ui);
    }
  } else if (name == "s_btn") {
    // No range check is needed, as `drawTiles` hides this button on page 1 and "x_btn" on the last
    // page.
    --_currentPage;
    drawTiles();
  } else if (name == "x_btn") {
    // `_loadOkPage` is the furthest page asked for. Pages turn one at a time, so the new page can
    // pass it by one at most.
    if (++_currentPage > _loadOkPage) {
      ++_loadOkPage;
      fetchNames();
    } else {
      drawTiles();
    }
  }
}

}  // namespace app::module_Math::examModule
