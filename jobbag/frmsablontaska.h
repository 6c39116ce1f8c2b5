#pragma once
// The job-bag data of a template ("Sablon adatok"): what a job bag made from
// the template takes over.

#include "framework/tervixformdevexunit.h"
#include "ui_frmsablontaska.h"

#include <QString>

#include <memory>

class QCheckBox;
class QTabBar;
class TDataSource;
class TTervixQuery;
class TcxDBComboBox;
class TcxDBLookupComboBox;
class TcxDBMemo;
class TcxDBTextEdit;

class TSablonTaskaForm : public TTervixDevExForm, public Ui::TSablonTaskaForm {
    Q_OBJECT
public:
    explicit TSablonTaskaForm(QObject* AOwner = nullptr);
    ~TSablonTaskaForm() override;

    TTervixQuery* SablonTaska;
    TDataSource* SablonTaskaSource;
    TTervixQuery* Munka;
    TDataSource* MunkaSource;
    TTervixQuery *Kategoriak, *Termekdijak;
    TDataSource *KategSource, *TermekdijSource;

    // Opens the template's row (a new one when it has none).
    void Megnyitas(int SablonKod);
    // The instruction tab shows its own column.
    void UtasitasValtas(int Tab);
    void btnTermekTorlesClick();
    void btnOKClick();
    void btnMegsemClick();
};

namespace frmSablonTaska {

// Edits the template's job-bag data modally.
void SablonTaskaAdatok(int SablonKod);

}  // namespace frmSablonTaska
