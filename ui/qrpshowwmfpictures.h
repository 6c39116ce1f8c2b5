#pragma once
// The report that prints stored page images, one per page, into the
// preview: the archive's way of showing pages printed earlier.

#include "platform/report/quickrep.h"

#include <QString>

#include <vector>

class TQRPageImage;

// Prints a page image into its rectangle, scaled with its proportions kept.
class TQRStoredPageImage : public TQRImage {
    Q_OBJECT
public:
    using TQRImage::TQRImage;
    const TQRPageImage* StoredPage = nullptr;
    double PrintTo(TQRPageImage& page, QPointF origin, double bandHeight) override;
};

class Tqrp_ShowWMFPictures : public TQuickRep {
    Q_OBJECT
public:
    explicit Tqrp_ShowWMFPictures(QObject* owner = nullptr);
    ~Tqrp_ShowWMFPictures() override;

    TQRBand* QRLoopBand1;
    TQRStoredPageImage* qri_kep;

    // The pictures to print and the index of the next one (-1 between runs).
    const std::vector<TQRPageImage>* FNyomtatando = nullptr;
    int FSzam = -1;

    // Sizes the loop band and the picture to the page.
    void LayoutBand();
};

namespace qrpShowWMFPictures {

// The process's one report, created on first use, owned by the application.
Tqrp_ShowWMFPictures* ShowWMFPicturesReport();
// Prints the pages (empty ones skipped) into the preview, modally; with no
// page the message "Nincs mit nyomtatni!".
void ShowWMFPictures(const QString& Title, const std::vector<TQRPageImage>& Pictures);

}  // namespace qrpShowWMFPictures
