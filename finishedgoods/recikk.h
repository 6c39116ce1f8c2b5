#pragma once
// The securities sheet of a job bag: its data and reprint text, one line
// per security with its serials and one with its colours, and the job
// bag's security data.

#include <QObject>
#include <QString>

class TQRBand;
class TQuickRep;
class TTervixQuery;

class TREcikkForm : public QObject {
    Q_OBJECT
public:
    explicit TREcikkForm(const QString& Taskaszam, QObject* AOwner = nullptr);
    ~TREcikkForm() override;

    TTervixQuery* qTaska;
    TTervixQuery* qErtekpapir;
    TTervixQuery* qSzinek;   // the same securities for their colour lines
    TQuickRep* Report;

private:
    // The queries and the bands in the order they print.
    void Lekerdezesek(const QString& Taskaszam);
    TQRBand* CimKeszites();
    TQRBand* SorokKeszites();
    TQRBand* SzinekKeszites();
    TQRBand* OsszesitoKeszites();
    // The printed values, on_<label>_Print.
    QString on_Utan_Print() const;
};

namespace VirelEpapir {

// "Utánnyomás: ", "Mód. utánny.: ", "Javítás: " + the reprinted job bag;
// empty for a new job.
QString UtanSzoveg(int Utan, const QString& Utannyomas);
// The securities sheet of the job bag, previewed modally.
void Ertekpapir_Nyomtatas(const QString& Taskaszam);

}  // namespace VirelEpapir
