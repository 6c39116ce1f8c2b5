#pragma once
// The job-bag button: a drop-down button "Táska" that opens the job bag of
// the current record, or offers job-bag actions in its menu. Also the
// small text routines of the job and quote lists.

#include "platform/core/datetime.h"

#include <QString>
#include <QToolButton>

#include <functional>

class QMenu;

class TTervixTaskaBtn : public QToolButton {
    Q_OBJECT
public:
    explicit TTervixTaskaBtn(QWidget* parent = nullptr);

    // The job-bag number of the current record (0 or less: none).
    std::function<int()> onGetTaskaszam;
    QMenu* DropDownMenu() const { return FMenu; }

    // The ordinary click, then the opener for a job bag above 0.
    void Click();
    // After the form has been set up: the initialiser hook builds the menu.
    void Loaded();
    void InitButton();
    // Pops the menu up (only for a job bag above 0); true when shown.
    bool PopupMenu();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    int Taskaszam() const;
    QMenu* FMenu;
};

namespace TervixTaskaBtn {


// Installation 364, or 998 started with "/dodez_teszt".
bool DodezKapcsolatAktiv();
// A backslash before each of \ ++ + - .. ( ) [ ] ! % _ @ (in this order).
QString KeresoKifejezesEscape(const QString& Text);
// The number with a decimal comma.
QString FloatToTextComma(double Value);
// "YYYY.MM.DD".
QString DatumToYYYYMMDD(TDateTime Date);

}  // namespace TervixTaskaBtn
