#pragma once
// "Sorszámok": the used serial ranges of a partner's article (job bags) or of
// a value article (securities); rows whose start or end falls within the
// range being edited are drawn in the warning style.

#include "framework/tervixformdevexunit.h"
#include "ui_sorszamokform.h"

class TcxGridDBTableView;
class TcxStyle;
class TDataSource;
class TTervixQuery;

class TSorszamokForm : public TTervixDevExForm, public Ui::TSorszamokForm {
    Q_OBJECT
public:
    explicit TSorszamokForm(QObject* AOwner = nullptr);
    ~TSorszamokForm() override;

    // 1: the job bags of a partner and article (:partner, :cikkszam); 2: the
    // securities of a value article (:ecikk); any other value: no query.
    void SetSQL(int tipus);
    // The row of the record (0-based) is highlighted.
    bool Kiemelt(int Rekord) const;

    qint64 stol = 0, sig = 0;
    int tsz = 0;
    QString jel;
    TTervixQuery* qSorszamok;
    TDataSource* dsSorszamok;
    TcxGridDBTableView* tvSorszamok;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    TcxStyle* FKiemeles = nullptr;
};

namespace SzigSorsz {
// The job bag's used ranges (mode 1), modal.
void SorszamokMegjelenites(qint64 Sorszamtol, qint64 Sorszamig, int Szam, const QString& Sorszamjel, int Partner,
                           const QString& Cikkszam);
}  // namespace SzigSorsz
