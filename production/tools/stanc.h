#pragma once
// The die-cutting tool card ("Szerszámok"): the tools of one category on
// the left, the card of the current tool on the right with its state,
// accessories, files, properties, magnetic-plate data and picture; also the
// picker of the job-part editors. And the accessory dialog.

#include "framework/tervixformdevexunit.h"
#include "ui_stanc.h"
#include "ui_stanctartozek.h"

#include <QString>

#include <memory>

class QCheckBox;
class QMenu;
class QTabWidget;
class TDataSet;
class TDataSource;
class TFajlokForm;
class TKepFrame;
class TTervixQuery;
class TcxDBLookupComboBox;
class TcxGrid;
class TcxGridDBTableView;
class TcxLookupComboBox;
class TcxStyle;
class TcxTervixDBComboBox;
class TcxTextEdit;

namespace StancKartya {

// The card on the tool, prepared to create one for the job part Tag
// (number, title, partner and sizes); true on "OK" with the current tool.
bool StancValasztasTaghoz(int& Kod, const QString& Taskaszam, const QString& Taskacim, int Partner, TDataSet* Tag,
                          QObject* Hivo);
// The card in pick mode: "Felvesz" and "OK" add tagstanc rows of the part
// to the link data set.
void StancFelvetelTaghoz(TDataSet* Tagstanc, int Tag, const QString& Taskaszam, const QString& Taskacim, int Partner);
// The card on one tool.
void StancKartyaMegjelenites(int Kod, QObject* Hivo);
// The accessory dialog over the current row of the data set; true on OK.
bool StancTartozekSzerkesztes(TDataSet* Tartozek);

}  // namespace StancKartya

class TStancForm : public TTervixDevExForm, public Ui::TStancForm {
    Q_OBJECT
public:
    explicit TStancForm(QObject* AOwner = nullptr);
    ~TStancForm() override;

    TFajlokForm* Stancfajlokform = nullptr;   // the "Fájlok" page; also the card's drop target
    bool FNincsMenteskerdes = false;
    int SelectedStancKod = -1;
    QString SelectedLeiras;
    QString taskaszam;
    QString taskacim = QStringLiteral("Új szerszám");
    int pkod = 0;
    TDataSet* Ftag = nullptr;
    TDataSet* FTagstanc = nullptr;
    int FTagkod = 0;

    TTervixQuery *Stanc, *STancTip, *Tartozekok, *StacTulSQL, *Kategoriak, *Partnerek;
    TDataSource *dsStanc, *dsSTancTip, *dsTartozekok, *dsStacTulSQL, *dsKategoriak, *dsPartnerek;
    TcxGridDBTableView *tvStanc, *tvTul, *tvTartozek;
    // The storage place with the pick list "stanc"; its button (right 84)
    // offers the typed text for the list.
    QMenu* pmAllapot;
    TKepFrame* KepFrame;

    int AktKod() const;
    int AktKateg() const;
    QString KategNev() const;
    // The list of the combo's category (SetSQL), keeping the tool when it is there.
    void SetSQL();
    void FormShowBeallitas();
    void AktualisValtozas();
    void AllapotGombBeallitas();
    // A state menu item: after the question the state is set (Tag 10, 99).
    void AllapotValasztas(const QString& Allapot, int Tag);
    void UjSzerszamClick();
    void TorlesClick();
    void FelveszClick();
    void SelejtNapok(int Nap);
    void AlakClick();
    void TartozekUj(bool Modositas);
    void TartozekTorles();
    // Storing a row: false when it was cancelled (empty name, "Nem").
    bool Tarolas();
    // The attachment list on the current tool (when it shows another one).
    void FajlokBeallitas();
    // Files dropped on the card become the current tool's attachments.
    void FajlDropRegisztralas();
    // As a switchable page of a main window: off stores a pending edit, the
    // first switch on after showing registers the drop target.
    void SwitchOff();
    void SwitchOn();

protected:
    void showEvent(QShowEvent* e) override;
    void DoClose(TCloseAction& Action) override;

private:
    TcxStyle* FKitty;
    bool FFrissites = false;
};

class TStancTartozekForm : public TTervixDevExForm, public Ui::TStancTartozekForm {
    Q_OBJECT
public:
    explicit TStancTartozekForm(QObject* AOwner = nullptr);
    ~TStancTartozekForm() override;
    TTervixQuery* Tipusok;
    TDataSource *dsTartozek, *dsTipusok;
    void SetDataSet(TDataSet* d);
    // false ("Érvénytelen típus!") while the type is 0 or empty.
    bool OkClick();
};
