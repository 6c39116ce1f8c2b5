#pragma once
// The flexo material picker: copies the chosen roll material (flxanyag)
// into the part's carrier, laminate (suffix "2") or laminate layer row,
// the edits bound to the columns of the mode and suffix. The width is
// written while the bound width was 0 on opening, or after "Választ".

#include "costing/editor/valasztoablak.h"
#include "ui_setflxpap.h"

#include <memory>

class QLabel;
class TButton;
class TTervixQuery;
class TcxRadioGroup;

enum TSetFlxMod { sfmAnyag, sfmLaminalo, sfmKasir };

namespace SetFlxPap {

// The part columns of a mode and suffix.
struct TKotes {
    QString Nev, Szel, Ar, Suly, Csk, Deviza, Suruseg, Ivesar, Tekercs, Volumen;
};
TKotes Kotes(TSetFlxMod Mod, const QString& Mezo);
// The engine's description; FaceLathato: whether the face columns are copied.
TAnyagValasztoLeiras Leiras(TSetFlxMod Mod, const QString& Mezo, bool FaceLathato);

}  // namespace SetFlxPap

class TSetFlxPapForm : public TValasztoAblakAlap, public Ui::TSetFlxPapForm {
    Q_OBJECT
public:
    enum { vPapir, vSzel };

    explicit TSetFlxPapForm(QObject* AOwner = nullptr);
    ~TSetFlxPapForm() override;

    TTervixQuery* qCsoportok;
    TDataSource* dsCsoportok;
    TcxGridDBTableView* tvCsoport;

    // The picker on the caller's current row; true on OK (the caller posts
    // or cancels).
    bool Valasztas(TDataSet* Tag, bool AzonnalAtvesz, const QString& Mezo, TSetFlxMod Mod);

    bool papirmod() const { return !Valaszto()->Vedett(vPapir); }
    bool xmod() const { return !Valaszto()->Vedett(vSzel); }
    void ValasztClick();
    void HozottAnyagClick();
    void TomegClick();
    void MinimumClick();
    void TorzsClick();
    // A move of the category grid: its category, or every row for "Mind".
    void CsoportValtozas();

protected:
    void Megjelenites() override;
    void Bezaras() override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Init();
    bool FaceLathato() const;
    QString FMezo;
    TSetFlxMod FMod = sfmAnyag;
    bool FAzonnal = true;
    double FElozovastagsag = 0;
    SetFlxPap::TKotes FKotes;
};

namespace SetFlxPap {

// The shared picker (created on first use) on the dataset's current row.
bool SetFlxPapValasztas(TDataSet* Tag, bool AzonnalAtvesz, const QString& Mezo, TSetFlxMod Mod);

}  // namespace SetFlxPap
