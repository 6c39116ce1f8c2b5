#pragma once
// The template editor ("Sablon módosítása"): group, name, note, picture,
// the template's calculation, deleting.

#include "framework/tervixformdevexunit.h"
#include "ui_frmsablonmod.h"

#include <QString>

#include <functional>
#include <memory>

class QLabel;
class TDataSource;
class TTervixQuery;
class TcxDBTextEdit;
class TcxLookupComboBox;

class Tfrm_SablonMod : public TTervixDevExForm, public Ui::Tfrm_SablonMod {
    Q_OBJECT
public:
    explicit Tfrm_SablonMod(QObject* AOwner = nullptr);
    ~Tfrm_SablonMod() override;

    TTervixQuery* Csoportok;
    TDataSource* CsoportSource;
    TTervixQuery* Sablon;
    TDataSource* SablonSource;
    bool Valtozott = false;

    // Opens the template row; raises "Nem létező sablon!" for a code that is
    // no template.
    void Megnyitas(int Kod);
    // Draws the picture of |VERZIO| (the first library picture when absent).
    void KepRajzolas();
    void btnKepClick();
    void btnCsoportokClick();
    void btnReszelemekClick();
    void btnTorlesClick();
    void btnOKClick();
    void btnMegsemClick();
};

namespace frmSablonMod {

// The calculation editor on the template (mode template); tests replace it.
extern std::function<bool(int MunkaKod, const QString& Cim)> MunkaModositasProc;
// Opens the editor; true when anything changed.
bool SablonModositas(int SablonKod);

}  // namespace frmSablonMod
