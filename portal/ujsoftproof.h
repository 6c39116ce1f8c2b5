#pragma once
// Recording a new soft proof of a job bag ("Softproof feltöltés"): the
// PDF, its description, the customer's contact who approves it and the
// deadline.

#include "framework/tervixformdevexunit.h"
#include "ui_ujsoftproof.h"

#include <QDateTime>
#include <QString>

#include <memory>

class TDataSet;
class TDataSource;
class TTervixQuery;
class TOpenDialog;

class TUjSoftProofForm : public TTervixDevExForm, public Ui::TUjSoftProofForm {
    Q_OBJECT
public:
    explicit TUjSoftProofForm(QObject* AOwner = nullptr);
    ~TUjSoftProofForm() override;

    TTervixQuery* Nevek = nullptr;
    TDataSource* dsNevek = nullptr;
    std::unique_ptr<TOpenDialog> OpenDialog;

    // Binds the three contact buttons to the job bag's contacts.
    void KontaktGombok(int Taska);
    void KontaktGombClick(TButton* Gomb);
    void btnTallozasClick();
    // The deadline of the two fields: the date's day and the time's time of day.
    QDateTime Hatarido() const;
};

namespace UjSoftProof {

// Records a soft proof of job bag ATaska into List (open, editable) through
// the dialog; FileName empty asks for the file. True when a row was added.
bool UjSoftproofFelvetele(TDataSet* List, int ATaska, const QString& FileName);

}  // namespace UjSoftProof
