#pragma once
// The boxed-cell kit of the conference forms (DANFE, NFS-e and DACTE of both document
// windows): fonts, boxes, captions, fields, captioned cells, the emitter's header block,
// the instalments sub-report and the item columns. Each form keeps its own names and
// positions; what differs between them is a parameter here.

#include "platform/report/Band.h"
#include "platform/report/Components.h"
#include "platform/report/DataSource.h"
#include "platform/report/Report.h"

#include <QFont>
#include <QImage>
#include <QString>

#include <initializer_list>
#include <memory>

namespace talvo::edoc::bandas {

// An A4 page with 8 mm margins over `dados`; nothing prints without rows.
std::unique_ptr<report::Report> relatorioA4(const QString& nome, const QString& titulo, report::DataSource* dados);

QFont fonte(double pontos, bool negrito = false);
void caixa(report::Band& b, double x, double y, double w, double h);
report::Label& rotulo(report::Band& b, const QString& nome, const QString& texto, double x, double y, double w,
                      double pontos = 5.5, bool negrito = false);
// An unnamed caption.
report::Label& rotulo(report::Band& b, const QString& texto, double x, double y, double w, double pontos = 5.5,
                      bool negrito = false);
report::DBText& campo(report::Band& b, const QString& nome, const QString& field, double x, double y, double w,
                      report::HAlign a = report::HAlign::Left, const QString& formato = {});
// A captioned box: the caption on top, the field (named prefixo + field) below.
report::DBText& celula(report::Band& b, const QString& titulo, const QString& field, double x, double y, double w,
                       report::HAlign a = report::HAlign::Left, const QString& formato = {},
                       const QString& prefixo = QStringLiteral("db"));

// The page header's emitter block: the frame, the logo (hidden when empty) and name,
// address, town and phone beside it, `largura` wide.
void emitente(report::Band& cab, double w, const QString& nomeLogo, const QImage& logo, double largura);
// The emitter's CNPJ and registration along the header's foot.
void documentosEmitente(report::Band& cab);
// The "FATURA" caption and the instalments of the note at `y` (number, due date, value).
void faturas(report::Band& b, double y, double w, report::MemoryDataSource& dados, const QString& formatoValor);

struct ColunaItem {
    const char* titulo;
    const char* campo;
    double largura;
    report::HAlign alinhamento;
    const char* formato;
};
// The detail band's caption and the note's items below it, linked by ID_NOTA_FISCAL: the
// column captions and fields side by side and the rule under the captions.
void itens(report::Band& det, double w, const QString& titulo, report::MemoryDataSource& dados,
           std::initializer_list<ColunaItem> colunas, double pontosTitulo, double pontosCampo);

} // namespace talvo::edoc::bandas
