#pragma once
// The job-bag sheet of the cliché edition: the head, the job's note, the
// prepress note with the imprint and the problem contact, the operations
// to do, delivery, the related job bags and the issuer.

#include "jobsheets/rtaskapack.h"

class TRTaskaKliseForm : public TRTaskaPackAlap {
    Q_OBJECT
public:
    explicit TRTaskaKliseForm(QObject* AOwner = nullptr);
    ~TRTaskaKliseForm() override;

    bool Prepare(const QString& tsz, bool aMutassaAHibat, QString& vHibauzenet, bool Archiv) override;

private:
    void FormCreate();
};
