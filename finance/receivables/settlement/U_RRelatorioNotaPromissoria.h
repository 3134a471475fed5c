#pragma once
// The promissory note: one note per title listed under key 0 of the shared key table,
// with the due date and the amount in words, and the settled titles linked to it.

#include "framework/RelatorioDataSet.h"
#include "framework/U_Relatorio_Default.h"
#include "platform/db/Query.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

namespace talvo::finance {

// Width of a text in the units the widths below are given in.
using MedeTexto = std::function<double(const QString&)>;

struct LinhasExtenso {
    QString linha1;
    QString linha2;
};

// Words over two labels: the text followed by " *" is wrapped at the first label's
// width; each of the first two wrapped lines, followed by more " *", is cut to what
// fits its own label (the second label's width may differ). Whatever wraps past the
// second line is dropped.
LinhasExtenso divideExtenso(const QString& texto, double largura1, double largura2, const MedeTexto& mede);

// Date in words as the note writes it: day and year with blank units.
QString extensoData(int dia, const QString& mes, int ano);

class TF_RRelatorioNotaPromissoria : public framework::TF_Relatorio_Default {
public:
    TF_RRelatorioNotaPromissoria();
    ~TF_RRelatorioNotaPromissoria();

    QObject dono;
    db::Query* Q_Relatorio;
    db::Query* Q_Titulos;

    report::Band* DetailBand1;
    report::SubReport* QRSubDetail1;
    report::Band* GroupHeaderBand1;
    report::Band* GroupFooterBand1;
    report::Label* Linha1ExtensoData;
    report::Label* Linha2ExtensoData;
    report::Label* Linha1ValorExtenso;
    report::Label* Linha2ValorExtenso;
    report::Label* qrl_mensagem;

    // How the split measures a label's text, in mm; the print metrics of its font
    // when not set.
    std::function<double(const report::TextComponent&, const QString&)> medeRotulo;
    // Reopens the linked titles for the note's title (Q_Titulos unless replaced).
    std::function<void(qlonglong titulo)> abreTitulos;

    void DetailBand1BeforePrint();
    void GroupHeaderBand1BeforePrint();
    void QRSubDetail1AfterPrint();

private:
    void divide(const QString& texto, report::Label& primeira, report::Label& segunda);
    framework::RelatorioDataSet fonteNotas_;
    framework::RelatorioDataSet fonteTitulos_;
};

// Prints the notes of these titles: fills key 0, opens the report's query and shows
// the preview; the report is freed also on error.
void ImprimeNotasPromissorias(const QList<double>& titulos);
// The destination titles of a conversion.
void ImprimeNotasConversao(qlonglong conversao);

} // namespace talvo::finance
