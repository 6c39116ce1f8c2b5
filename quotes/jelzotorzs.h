#pragma once
// The quote status indicators: the master window "Lezárások" with the two
// status options, and the status log of the quote editor's quote row.

#include "framework/tervixformdevexunit.h"
#include "ui_jelzotorzs.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QCheckBox;
class QPushButton;
class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBColumn;
class TcxGridDBTableView;
class TcxLookupComboBox;

class TJelzoTorzsForm : public TTervixDevExForm, public Ui::TJelzoTorzsForm {
    Q_OBJECT
public:
    explicit TJelzoTorzsForm(QObject* AOwner = nullptr);
    ~TJelzoTorzsForm() override;

    TTervixQuery* Jelzo;
    TDataSource* dsJelzo;
    TcxGridDBTableView* tvJelzo;
    TcxGridDBColumn *colNev, *colLezaras;

    // Opens the list and sets the two combos from the options.
    void FormShow();
    void LezarasClick();
    void SzinClick();
    void SzinTorlesClick();
    // "Új sor" (Tag 0) and "Módosítás" (Tag 1): the name in the value dialog.
    void UjSorModositasClick(int Tag);
    void TorlesClick();

protected:
    void DoShow() override;
    void DoClose(TCloseAction& Action) override;

private:
    void Mentes();
    void SorFrissites();
};

namespace JelzoTorzs {

// Shows "Lezárások" modally.
void JelzoTorzsMegnyitas();

// The colour value of a status as shown: -1 is none.
QString SzinPanelSzoveg(int Szin);

}  // namespace JelzoTorzs

// The status log of a quote row: the status when the row went into edit
// state is remembered, and each post that changed it writes an automatic
// log row of type 16 with the quote number and the new status. Owned by
// the window whose quote query it listens to.
class TAjanlatAllapotNaplo : public QObject {
    Q_OBJECT
public:
    TAjanlatAllapotNaplo(TDataSet* Ajanlat, QObject* Owner);
    ~TAjanlatAllapotNaplo() override;
    // The status remembered (FAllapot of the editor).
    int Allapot() const { return FAllapot; }

private:
    QPointer<TDataSet> FAjanlat;
    int FAllapot = -1;
    int FEditKulcs = 0, FPostKulcs = 0;
};
