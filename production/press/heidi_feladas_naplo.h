#pragma once
// The logged press workflow submissions of a job bag, with the ticket of
// one of them saved as a file.

#include "framework/tervixformdevexunit.h"
#include "ui_heidi_feladas_naplo.h"

#include <QString>

#include <memory>

class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class TDataSource;
class TTervixQuery;
class TcxGrid;
class TcxGridDBTableView;

class Tfrm_HeidiFeladasNaplo : public TTervixDevExForm, public Ui::Tfrm_HeidiFeladasNaplo {
    Q_OBJECT
public:
    explicit Tfrm_HeidiFeladasNaplo(QObject* AOwner = nullptr);
    ~Tfrm_HeidiFeladasNaplo() override;

    TcxGridDBTableView* TableView1;
    TTervixQuery* qNaplo;
    TDataSource* dsNaplo;

    // Raises "Nem létező táskaszám!" (shown by the button).
    void Kereses();
    void KeresesClick();
    void XMLMenteseClick();
};

namespace HeidiFeladasNaplo {
// The ticket part of a logged run log: from the first "<?xml" on, trimmed;
// empty when there is none.
QString JDFResz(const QString& Naplo);
void Heidi_Feladas_Naplo_Megnyitas(const QString& Taskaszam);
}  // namespace HeidiFeladasNaplo
