#pragma once
// "Boríték tag": the envelope part editor, a window over the envelope
// configuration of the part-editor presenter, embedded in the quote and
// job-bag editors.

#include "costing/engine/tagtechformkezelo.h"
#include "costing/parts/egyszerutagok.h"
#include "framework/tervixformdevexunit.h"
#include "ui_bortag.h"

#include <functional>
#include <memory>

class QCheckBox;
class TDataSource;
class TLayoutControl;
class TSzitaSzinPanel;
class TTervixQuery;

class TBorTagForm : public TTervixDevExForm, public Ui::TBorTagForm {
    Q_OBJECT
public:
    explicit TBorTagForm(QObject* AOwner = nullptr);
    ~TBorTagForm() override;

    TagSzerkeszto::TTagSzerkesztoAlap& Presenter() { return *FPresenter; }
    TDataSource *dsTag, *dsBortag, *dsMunka;
    TTervixQuery *qOfszetGep, *qStancGep, *qAblakGep, *qBoritekGep;
    TDataSource *dsOfszetGep, *dsStancGep, *dsAblakGep, *dsBoritekGep;
    TLayoutControl* LayoutControll;
    // The part's screen colour rows, front and back titled "K." and "B.".
    TSzitaSzinPanel* pnlSzinek;
    std::function<void(QObject* Sender)> TagElmentveEvent;

    void SetMunkaDataSet(TDataSet* Munka);
    void SetVerzioCim(bool Lathato);
    void TagBetoltes(int Kod);
    // Posts a pending companion-row edit; true.
    bool TagMentes();
    // The embedded save; the engine's warnings and errors come back.
    TagSzerkeszto::TMentesEredmeny MentesBtnClick();
    void SetLezart(bool Lezart);
    // Reopens the four machine lists.
    void GepekFrissitese();
    void OkClick();

    QCheckBox* Jelolo(const char* Nev) const;

protected:
    void DoShow() override;
    void DoClose(TCloseAction& Action) override;

private:
    void JeloloKotes(const char* Nev, TDataSource* Forras, const char* Mezo);
    std::unique_ptr<TagSzerkeszto::TTagSzerkesztoAlap> FPresenter;
};

namespace BorTag {
// Embeds a new envelope editor into a host: the record filled, OK hidden.
void BorTagFormKezelo(TTagTechFormKezelo& Kezelo, TDataSet* Munka, bool VerzioCim,
                      std::function<void(QObject* Sender)> Mentve);
}  // namespace BorTag
