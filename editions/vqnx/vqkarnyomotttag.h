#pragma once
// The VQNX edition's editor of a part chain (a printed, roll or binding
// part as a head with its steps): the head's values shared by the chain,
// the current step's machine, colours, forms and cut, the built-in items
// and costs of the step; new heads and steps, moves, deletion and the cut
// passed down the chain.

#include "editions/vqnx/vqnxkottag.h"
#include "framework/tervixformdevexunit.h"
#include "ui_vqkarnyomotttag.h"

class QMenu;
class TSzitaSzinPanel;
class TMunkaForm;

class TVqkarNyomottTagForm : public TTervixDevExForm, public Ui::TVqkarNyomottTagForm {
    Q_OBJECT
public:
    explicit TVqkarNyomottTagForm(QObject* AOwner = nullptr);
    ~TVqkarNyomottTagForm() override;

    TTervixQuery *AlapTag, *Ivestag, *IvesGep, *Gepkateg, *qElozo, *qPartner, *qTagtip;
    TDataSource *dsAlapTag, *dsIvestag, *dsIvesGep, *dsGepkateg, *dsPartner, *dsTagtip;
    TVQNXBeepulok Beepulok;
    TVQNXLogikaiListak Listak;
    TKtgListaFrame* frameKtglistak = nullptr;
    // The screen-printing rows of the current step.
    TSzitaSzinPanel* pnlSzita = nullptr;
    TcxGridDBTableView* tvLepesek = nullptr;
    QMenu* GepMenu;
    int FMaster = 0;

    // The fields, the cost frame, the machine list and menu.
    void InitTagform();
    // The chain of head Master standing on step Kod, renumbered when its
    // head is not 100 (the editor not shown).
    void Megnyitas(int Master, int Kod);
    // A new head of the current calculation: true when its material was
    // chosen (always for a binding part) and it was stored.
    bool UjIvesTag(int AParent, bool AKotesszetitag, int AFosorszam, bool ATekercs);
    // One submenu per machine group, one item per machine making a step on it.
    void CreateGepMenu();
    // A new step after the tail: a copy of the current step, or the next
    // step (cut-only when asked) on machine Gep (the list's when below 1).
    void Copytag(bool Masolat, bool CsakVagas, int Gep);
    void FelClick();
    void LeClick();
    void TorlesClick();
    void OkClick();
    void VagasClick();
    // "Mind ugyanez": every step takes the current step's part type.
    void MindUgyanezClick();
    // The head's quantity, size, pages, bleed, loss and copy kind into every step.
    void AlapMasolas();
    void GepValtozas();
    void SetGepComboSzin();
    // The side lists follow the current step.
    void LepesValtas();
    void KilovesValtas(int Index);
    void CsereSzabaly();
    void FixSzabaly();
    void AnyagClick();
    void AteresztoClick();
    void SzabvanyosMeretClick();
    void GyartoeszkozKeresesClick(int Sor);
    void AlvallalkozoTorlesClick();
    void TervixErtesites(TTervixEsemenyTipus ATipus, const QVariant& AParams);

protected:
    void DoShow() override;
    void DoClose(TCloseAction& Action) override;

private:
    int AktKod() const;
    void Mentes();
    void Ujranyitas(int Kod);
    bool FBetoltes = false;
};

namespace VqkarNyomottTag {

// The program's one chain editor, made and set up at first use.
TVqkarNyomottTagForm* NyomottTagForm();
void FreeNyomottTagForm();
// The editor shown on the chain of head Master at step Kod.
void VqkarNyomottTagSzerkesztes(int Master, int Kod);
// Passes of a step: the colours over the machine's units (w below 1: 0),
// work-and-back together, work-and-turn twice the larger side.
int Fordulat(int Werk, bool SW, bool SF, int Szin1, int Szin2, int Iv);
// Forms of a step: pages over the pages per form (halved for double
// production); 1 without imposition.
int Formaszam(int Oldal, int Maxoldal, bool Dupla);
// The edition's editors at the start of the calculation editor of the 488
// family: the binding editor in its edit list, the placeholder machine.
void VQNXTagszerkesztokBeallitasa(TMunkaForm& Form);

}  // namespace VqkarNyomottTag
