#pragma once
// The per-sheet summary ("Ívenkénti összesítés"): the printed parts of the
// job bags worked on in a period with their planned and actual make-ready
// and run figures, the rates reached and the paper used.

#include "framework/tervixformdevexunit.h"
#include "ui_tagstat.h"

#include <QVariant>

#include <memory>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class TButton;
class TcxGrid;
class TcxGridDBTableView;
class TDataSet;
class TDataSource;
class TElemzoGrid;
class TTervixQuery;

namespace TagStat {

// The sums of a part's printing items and its planned figures.
struct TAdatok {
    double lemez = 0, gepBeigido = 0, ford = 0, gepNyomasido = 0;
    double beigido = 0, beignetto = 0, nyomido = 0;
    double iv1A = 0, iv1B = 0, iv2 = 0, iv3 = 0, iv4 = 0, iv5 = 0;
    double niv = 0, khozalek = 0, vagottx = 0, vagotty = 0, papirsuly = 0, nyombrutto = 0;
};
// The calculated columns; a null value where the figure has no base.
struct TSzamitott {
    QVariant kalkbeigido, kalknyomasido, mr, rr, iv7, hoz1, hoz2;
    double nyomnetto = 0, iv6 = 0, goodimpr = 0, nyomni = 0, bruttokg = 0;
};
TSzamitott Szamitas(const TAdatok& a);
// The summary's statement (with the cost centre grouping at 238 and 240).
QString TagStatSQL(bool Koltseghely);

// The summary with the job bag selected and run.
void TagStatMegnyitas(const QString& Taskaszam);

}  // namespace TagStat

class TTagStatForm : public TTervixDevExForm, public Ui::TTagStatForm {
    Q_OBJECT
public:
    explicit TTagStatForm(QObject* AOwner = nullptr);
    ~TTagStatForm() override;

    TcxGridDBTableView* cxGrid1DBTableView1;
    TTervixQuery* TagSQL;
    TDataSource* TagSource;

    void btnStartClick();
    void Reszletek();
};
