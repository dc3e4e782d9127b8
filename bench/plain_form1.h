// Form1 resized by plain Qt code: the floor that the front end's resize of Form1 is measured
// against, on the offscreen platform and on a real X server.
//
// On each resize every widget whose place or font differs at the new size gets one setGeometry
// and one setFont, the list lays out its rows for its new font, and the window draws the form's
// lines itself. The places, fonts, row heights and lines at two sizes are the front end's, taken
// from its window while it shows them; the widgets are the front end's own (all sixteen, with
// their text, the list's rows, the frame's and the tab strip's drawing), moved onto this window
// in the order in which they stand there. Stand-ins would make the floor a lighter form: plain
// buttons in place of the editors, the list and the tab strip leave out layout and painting that
// any code showing Form1 must pay for.
#pragma once

#include <QFont>
#include <QLine>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <memory>
#include <vector>

#include "morvane/host/form.h"
#include "morvane/qt/form_window.h"

class QAbstractItemDelegate;

namespace morvane::bench {

class PlainForm1 : public QWidget {
 public:
  // Takes its widgets from `window`, the front end's window of `form`.
  PlainForm1(qt::FormWindow& window, host::Form& form);
  // The widgets go back to the front end's window.
  ~PlainForm1() override;

  // Keeps what the front end's window shows now as size `k`, 0 or 1.
  void Take(int k);
  // Moves the widgets here, at size 0, and hides the front end's window, which stays for what
  // the widgets ask of it when they paint. Both sizes are taken by then.
  void TakeWidgets();
  QSize size_at(int k) const { return sizes_[k]; }

 protected:
  void resizeEvent(QResizeEvent*) override;
  void paintEvent(QPaintEvent*) override;

 private:
  class RowDelegate;
  struct Place {
    QWidget* widget;
    QRect at[2];
    QFont font[2];
    int row_height[2];                // a list's, or 0
    RowDelegate* rows;                // a list's rows, while the widget is here
    QAbstractItemDelegate* own_rows;  // the front end's, while the widget is here
  };
  struct Line {
    QLine at[2];
    int width;
  };
  struct Moved {
    QWidget* widget;
    bool shown;
  };

  qt::FormWindow& window_;
  host::Form& form_;
  QSize sizes_[2];
  std::vector<Place> places_;
  std::vector<Line> lines_;
  std::vector<Moved> moved_;
  std::vector<std::unique_ptr<RowDelegate>> row_delegates_;
};

}  // namespace morvane::bench
