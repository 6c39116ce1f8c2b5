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

    // The handlers of the controls and data sets, on_<control>_<event>.
    void on_WebDiszpo_CalcFields(TDataSet* d);
    void on_TaskaDiszpo_CalcFields(TDataSet* d);
    void on_tvTervix_CustomDrawCell(TcxGridDBTableView* v, TcxCanvas& C, const TcxGridTableDataCellViewInfo& Info,
                                    bool& Done);
    void on_WebDiszpo_AfterScroll(TDataSet*);
    void on_TaskaDiszpo_AfterScroll(TDataSet*);
};

namespace frmQWDiszpo {

// True when the job bag's dispatch instructions changed while it was open.
bool QWDiszpoMegjelenitese(int ATaska);
QString AllapotNev(int Allapot);

}  // namespace frmQWDiszpo
