#pragma once
// The production batch of polymer a patch is made of ("Batch info"): its
// size, serial number and state, and the patches of the batch. A changed
// state goes to every patch of the batch and into the automatic log.

#include "framework/tervixformdevexunit.h"
#include "ui_batchinfo.h"

#include <memory>

class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;

namespace BatchInfo {

// Mode 1 marks and focuses the size, 2 the serial number, 0 nothing; true
// when the batch's state changed.
bool BatchInfoMegnyitas(int Kod, int Mod);

}  // namespace BatchInfo

class TBatchInfoForm : public TTervixDevExForm, public Ui::TBatchInfoForm {
    Q_OBJECT
public:
    explicit TBatchInfoForm(QObject* AOwner = nullptr);
    ~TBatchInfoForm() override;

    TTervixQuery* Batch;
    TTervixQuery* BatchPatchek;
    TDataSource *dsBatch, *dsBatchPatchek;
    TcxGridDBTableView* tvPatchek;
    // Marks the size (1) or the serial number (2).
    void Kiemeles(int Mod);
};
