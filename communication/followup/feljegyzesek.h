#pragma once
// Notes about records of any kind (table feljegyzesek): the list of a
// record's notes, for embedding or shown by itself, the note count and the
// notes button. Notes are never deleted, only made inactive.

#include "framework/tervixformdevexunit.h"
#include "ui_feljegyzesek.h"

#include <QString>

class QAbstractButton;
class TDataSource;
class TTervixQuery;
class TcxGridDBColumn;
class TcxGridDBTableView;

class TFeljegyzesekForm : public TTervixDevExForm, public Ui::TFeljegyzesekForm {
    Q_OBJECT
public:
    explicit TFeljegyzesekForm(QObject* AOwner = nullptr);
    ~TFeljegyzesekForm() override;

    TTervixQuery* Feljegyzesek;
    TDataSource* FeljegyzesekSource;
    TcxGridDBTableView* TableView1;
    TcxGridDBColumn *colUsernev, *colIdo, *colTargy, *colMemo, *colAktiv, *colTorolte, *colTorolve;

    int taskaszam = -1;
    int kod = 0;
    QString tipus;
    bool CsakOlvas = false;
    TNotifyEvent FeljegyzesSzamValtozott;

    // Points the list at another record of the same type and reopens it.
    void SetUjKod(int ATaskaszam, int Akod);
    // Posts a pending edit and closes the query.
    void FormClose();

    void UjModositasClick(QObject* Sender);
    void TorlesClick();
    void UzenetClick();
    void cbToroltClick();
    void GombokBeallitasa();

protected:
    void DoClose(TCloseAction& Action) override;

private:
    void SzamValtozott();
};

namespace Feljegyzesek {

// Creates the list form of a record (Taskaszam: the job bag the notes
// belong to, or -1); the caller frees it.
void FeljegyzesekFormLetrehozasa(TFeljegyzesekForm*& AForm, int Taskaszam, const QString& Tipus, int Kod,
                                 bool CsakOlvas, QObject* AOwner = nullptr);
// Shows the notes of a record modally, with "Bezárás".
void FeljegyzesekMegjelenitese(int Taskaszam, const QString& Tipus, int Kod, bool CsakOlvas);
// The number of active notes of the record.
int FeljegyzesekSzama(const QString& Tipus, int Kod);
// "Feljegyzések" (or Caption) with the count in bold when there are notes.
void FeljegyzesekGombBeallitasa(const QString& Tipus, int Kod, QAbstractButton* Button,
                                const QString& Caption = QString());

}  // namespace Feljegyzesek
