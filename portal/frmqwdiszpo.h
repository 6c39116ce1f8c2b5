#pragma once
// The portal delivery items of a job bag beside its own dispatch
// instructions ("Webes diszpo"): an item made into an instruction, an
// instruction linked to or unlinked from an item, instructions edited or
// deleted, an item marked handled.

#include "framework/tervixformdevexunit.h"
#include "ui_frmqwdiszpo.h"

#include <QVariant>

class TDataSource;
class TTervixQuery;
class TcxGridDBTableView;

class TqwDiszpoForm : public TTervixDevExForm, public Ui::TqwDiszpoForm {
    Q_OBJECT
public:
    explicit TqwDiszpoForm(QObject* AOwner = nullptr);
    ~TqwDiszpoForm() override;

    TTervixQuery* WebDiszpo = nullptr;
    TTervixQuery* TaskaDiszpo = nullptr;
    TDataSource *dsWebDiszpo = nullptr, *dsTaskaDiszpo = nullptr;
    TcxGridDBTableView *tvWeb = nullptr, *tvTervix = nullptr;
    bool Valtozott = false;
    int Taska = 0;

    // False when the job bag has no portal items.
    bool Megnyitas(int ATaska);
    void btnFelveszClick();
    void btnRendbenClick();
    void btnKapcsolClick();
    void btnModositClick();
    void btnTorlesClick();
    // True when an instruction of that webdiszpo_kod is linked to the current portal item.
    bool Kapcsolt(const QVariant& WebdiszpoKod) const;
    // The link mark in the skin's button images.
    static constexpr int KapcsolatKep = 6;

private:
    void Reszletek();
};

namespace frmQWDiszpo {

// True when the job bag's dispatch instructions changed while it was open.
bool QWDiszpoMegjelenitese(int ATaska);
QString AllapotNev(int Allapot);

}  // namespace frmQWDiszpo
