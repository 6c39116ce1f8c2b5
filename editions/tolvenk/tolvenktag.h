#pragma once

// "Tagok": the texts, colours, surface, numbering, machines, dies and inks
// of a Tolvenk part.

#include "framework/tervixformdevexunit.h"
#include "ui_tolvenktag.h"

class TDataSet;
class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;
struct TcxGridTableDataCellViewInfo;

class TTolvenkTagForm : public TTervixDevExForm, public Ui::TTolvenkTagForm {
    Q_OBJECT
public:
    explicit TTolvenkTagForm(QObject* AOwner = nullptr);
    ~TTolvenkTagForm() override;

    TTervixQuery *TagStanc, *Szitatag, *Gep, *Tagtipus;
    TDataSource *dsTag, *dsMunka, *dsTagStanc, *dsSzitatag, *dsGep;
    TcxGridDBTableView *tvStanc, *tvFestek;

    // The part's die links and ink rows opened, the figures shown.
    void Betoltes();
    // The imposition kind chosen: kiloves and work-and-turn.
    void KilovesValasztas(int Index);
    // A template sentence into the imposition (2), printing (3) or
    // numbering (4) text.
    void SablonSzoveg(int Csoport);
    void SzinValasztas();
    void SzinTorles();
    // "Készlet": the paper of a stock article and its cut sheet.
    void KeszletValasztas();
    void UjSzerszam();
    void SzerszamModositas();
    void SzerszamTorles();
    void StancMentes();
    void FestekUj();
    void FestekModositas();
    void FestekTorles();
    // "OK": pages per sheet required; a rest of pages may become a part of
    // its own.
    void OkClick();

protected:
    void DoShow() override;
    void DoClose(TCloseAction& Action) override;

private:
    // The constructor's steps.
    void Adatkeszletek();
    void Valasztekok();
    void Kezelok();
    void SzovegTorles(const char* Mezo);
    void on_tvFestek_CellDblClick(TcxGridDBTableView*, const TcxGridTableDataCellViewInfo&, Qt::MouseButton,
                                  Qt::KeyboardModifiers, bool& Kezelve);
    void Szerkesztes();
    void SzinMutatas();
    void StancUjranyitas(int Kod);
    int TagKod() const;
    QString Taskaszam() const;
    int Partner() const;
};

namespace TolvenkTag {

// The one part editor, made on first use.
TTolvenkTagForm* GetTolvenkTagForm();
// The editor on the current part of Tag (in edit state) of the job in
// Munka; true on OK. The caller posts or cancels the part.
bool TagSzerkesztes(TDataSet* Tag, TDataSet* Munka);


}  // namespace TolvenkTag
