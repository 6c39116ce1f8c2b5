#pragma once
// The printed texts of a report checked for what the text comparisons of
// the golden tests cannot see: a text wider than its box (clipped, or run
// over what stands next to it), two texts whose printed extents overlap,
// and a text past the paper's edge. Each fault as a line naming the page
// and the texts.
//
//   EXPECT_EQ(tvxtest::NyomtatasiDobozHibak(*report), QStringList());

#include "platform/report/internal/qrfonts.h"
#include "platform/report/qrpages.h"
#include "platform/report/qrprinter.h"
#include "platform/report/quickrep.h"

#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

namespace tvxtest {

// The part of a one-line text's box its letters take: the text's width
// (at most the box's), placed by the alignment.
inline QRectF NyomtatottResz(const TQRPageOp& Op)
{
    if (Op.Angle % 360 != 0)
        return Op.Rect;
    const double w = qMin(qrfonts::TextWidth(Op.Font, Op.Text), Op.Rect.width());
    double left = Op.Rect.left();
    if (Op.Flags & Qt::AlignRight)
        left = Op.Rect.right() - w;
    else if (Op.Flags & Qt::AlignHCenter)
        left = Op.Rect.left() + (Op.Rect.width() - w) / 2;
    const double h = qMin(qrfonts::LineHeight(Op.Font), Op.Rect.height());
    double top = Op.Rect.top();
    if (Op.Flags & Qt::AlignBottom)
        top = Op.Rect.bottom() - h;
    else if (Op.Flags & Qt::AlignVCenter)
        top = Op.Rect.top() + (Op.Rect.height() - h) / 2;
    return QRectF(left, top, w, h);
}

inline QStringList OldalDobozHibak(const TQRPageImage& Page, int OldalSzam = 1)
{
    QStringList r;
    std::vector<const TQRPageOp*> szovegek;
    for (const TQRPageOp& op : Page.Ops())
        if (op.Kind == TQRPageOp::opText && !op.Text.trimmed().isEmpty())
            szovegek.push_back(&op);
    const QString oldal = QStringLiteral("page %1: ").arg(OldalSzam);
    const QRectF papir(QPointF(0, 0), Page.PaperSize());
    for (const TQRPageOp* op : szovegek) {
        if (op->Angle % 360 == 0 && qrfonts::TextWidth(op->Font, op->Text) > op->Rect.width() + 0.5)
            r << oldal + QStringLiteral("\"%1\" is wider than its box (%2 > %3)")
                             .arg(op->Text)
                             .arg(qrfonts::TextWidth(op->Font, op->Text), 0, 'f', 1)
                             .arg(op->Rect.width(), 0, 'f', 1);
        if (!papir.isEmpty() && !papir.contains(NyomtatottResz(*op)))
            r << oldal + QStringLiteral("\"%1\" runs past the paper's edge").arg(op->Text);
    }
    for (size_t i = 0; i < szovegek.size(); ++i)
        for (size_t j = i + 1; j < szovegek.size(); ++j) {
            const QRectF k = NyomtatottResz(*szovegek[i]).intersected(NyomtatottResz(*szovegek[j]));
            if (k.width() > 0.5 && k.height() > 0.5)
                r << oldal + QStringLiteral("\"%1\" and \"%2\" overlap").arg(szovegek[i]->Text, szovegek[j]->Text);
        }
    return r;
}

// Every page of the report's last run (prepared first when it has none).
inline QStringList NyomtatasiDobozHibak(TQuickRep& Report)
{
    if (Report.PageCount() == 0)
        Report.Prepare();
    QStringList r;
    for (int p = 1; p <= Report.Printer()->PageCount(); ++p)
        r << OldalDobozHibak(Report.Printer()->GetPage(p), p);
    return r;
}

}  // namespace tvxtest
