#pragma once
// The job-part info ("Tag"): a part's data, its planned cost lines and its
// worksheet items with the rate reached.

#include "framework/tervixformdevexunit.h"
#include "ui_taginfo.h"

#include <QVariant>

#include <memory>

class QLabel;
class TButton;
class TcxGrid;
class TcxGridDBTableView;
class TDataSource;
class TTervixQuery;

class TtagInfoForm : public TTervixDevExForm, public Ui::TtagInfoForm {
    Q_OBJECT
public:
    explicit TtagInfoForm(QObject* AOwner = nullptr);
    ~TtagInfoForm() override;

    int Kod = 0;
    TcxGridDBTableView *tvTerv, *tvTeny;
    TTervixQuery *TagSQL, *TervSQL, *TenySQL;
    TDataSource *TervSource, *TenySource;

    // The part's data as the window shows it.
    QString TagSzoveg() const;

protected:
    void DoShow() override;
    void DoClose(TCloseAction& action) override;
};

namespace TagInfo {
// 0 "Átford.", 1 "SF. Beforg.", 2 "- - - -", 3 "Buktatva".
QString KilovesNev(int Kiloves);
// Good quantity per hour of worksheet minutes; null without minutes.
QVariant ElertNorma(double Netto, double Ora);
// Opens the window when the key is not 0.
void TagInfoMegnyitas(int Kod);
}  // namespace TagInfo
