#pragma once
// The job-bag sheet of the security printer (488 family): its own job
// number and security grade, samples, the OFKÜ operation, net, loss and
// gross quantities of every part, second materials, nested parts, inks
// with their article numbers and built-in items.

#include "jobsheets/rtaskapack.h"

#include <map>

class TRTaskaVQNXForm : public TRTaskaPackAlap {
    Q_OBJECT
public:
    explicit TRTaskaVQNXForm(QObject* AOwner = nullptr);
    ~TRTaskaVQNXForm() override;

    bool Prepare(const QString& tsz, bool aMutassaAHibat, QString& vHibauzenet, bool Archiv) override;
    void UnPrepare() override;

    // The gross quantity of x for the part TagKod: the job's loss, the
    // part's allowance and its loss added.
    double BruttoMennyiseg(double x, int TagKod) const;

    TTervixQuery *FestekSQL, *TagBeepulo, *Taskaminta;

private:
    struct TTagSzazalek {
        double Plushoz = 0, Veszteseg = 0;
        bool VanKtg = false;   // it has cost lines other than materials
    };
    void FormCreate();
    void MintaEsElokeszites();
    void AnyagSavok();
    void GyartasSavok();

    std::map<int, TTagSzazalek> FSzazalekok;   // by part code
    double fMeretx = 0, fMerety = 0;           // the last cut line printed
};
