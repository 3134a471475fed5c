/*
 * Builds and shows the conference print of CT-es, in a normal and a manual form that share one
 * layout. A call to mostrarDacteConferencia loads the selected CT-es into memory, builds the form
 * on its first use and prints it to the screen. While it prints, band events reload the documents,
 * services and vehicles of the current CT-e through the reabrir function that the load installs.
 * The reports keep pointers into the shared data object, and reabrir keeps the database's address,
 * so both must outlive any printing. The finished reports hang on the window and are reused by
 * later calls.
 */
#include "edoc/U_eDocConferencia.h"

#include "edoc/U_eDocBandas.h"

#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/report/Band.h"
#include "platform/report/Components.h"

namespace talvo::edoc {

namespace {

// One party of the CT-e in the columns the DACTE prints: name, document, registration,
// address and town.
QString parte(const QString& p, const QString& alias)
{
    // %1 is the column prefix in the view and %2 the prefix of the alias: with "emitente" and
    // "EMITENTE" it gives v.emitente_nome EMITENTE_NOME. The CPF stands in when there is no CNPJ.
    // The CASE keeps a missing address or town null, so that no lone commas and dashes are
    // printed. The text ends in a comma, so another column must follow it.
    return QStringLiteral("       v.%1_nome %2_NOME, NVL(v.%1_cnpj, v.%1_cpf) %2_DOCUMENTO, v.%1_ie %2_IE,"
                          " CASE WHEN v.%1_endereco IS NOT NULL THEN v.%1_endereco || ', ' || v.%1_numero || ' - ' || v.%1_bairro END %2_ENDERECO,"
                          " CASE WHEN v.%1_cidade IS NOT NULL THEN v.%1_cidade || ' - ' || v.%1_uf END %2_MUNICIPIO, v.%1_cep %2_CEP, v.%1_fone %2_FONE,")
        .arg(p, alias);
}

// The taker's column by tomador_papel: sender, dispatcher, receiver, recipient, else the payer.
QString tomador(const QString& coluna, const QString& nome)
{
    // Each "#" in coluna becomes the role's name: "v.#_nome" turns into DECODE(v.tomador_papel, 0,
    // v.remetente_nome, 1, v.expedidor_nome, ...). The copies are needed because replace changes
    // the string it is called on. This text also ends in a comma and cannot close the column list.
    return QStringLiteral("       DECODE(v.tomador_papel, 0, %1, 1, %2, 2, %3, 3, %4, %5) %6,")
        .arg(QString(coluna).replace(QLatin1String("#"), QLatin1String("remetente")),
             QString(coluna).replace(QLatin1String("#"), QLatin1String("expedidor")),
             QString(coluna).replace(QLatin1String("#"), QLatin1String("recebedor")),
             QString(coluna).replace(QLatin1String("#"), QLatin1String("destinatario")),
             QString(coluna).replace(QLatin1String("#"), QLatin1String("tomador")), nome);
}

using report::Band;
using report::BandKind;
using report::HAlign;

using bandas::caixa;
using bandas::fonte;
using bandas::rotulo;

// The DACTE's fields are named after their column.
report::DBText& campo(Band& b, const QString& field, double x, double y, double w, HAlign a = HAlign::Left,
                      const QString& formato = {})
{
    // The reference is returned so that the caller can change the font or the name afterwards; the
    // document line below depends on such renames.
    return bandas::campo(b, QStringLiteral("ppDB") + field, field, x, y, w, a, formato);
}

report::DBText& celula(Band& b, const QString& titulo, const QString& field, double x, double y, double w,
                       HAlign a = HAlign::Left, const QString& formato = {})
{
    return bandas::celula(b, titulo, field, x, y, w, a, formato, QStringLiteral("ppDB"));
}

const QString kValor = QStringLiteral("#,0.00");

// The texts in which the two forms differ. titulo and subtitulo are read as UTF-8 and may carry
// accents; the others are component names read as Latin-1, so they should stay plain ASCII.
struct Nomes {
    const char* relatorio;
    const char* titulo;
    const char* cabecalho;
    const char* detalhe;
    const char* linhaDocumento;
    const char* logoRelatorio;
    const char* subtitulo;
};

// Reloads one detail source for the CT-e the report stands on, unless ultimo shows that it already
// holds those rows. It does nothing past the last CT-e or while no load has installed reabrir.
void reabrirDetalhe(DadosDacteConferencia& d, report::MemoryDataSource& destino, const QStringList& sql, QVariant& ultimo)
{
    if (d.ctes.eof() || !d.reabrir)
        return;
    const QVariant id = d.ctes.value(QStringLiteral("ID_CTE"));
    // A CT-e running onto a second page keeps its rows (the header prints again).
    if (ultimo.isValid() && ultimo == id)
        return;
    ultimo = id;
    d.reabrir(destino, sql, id);
}

// Lays out the whole form for either set of names. The events capture the address of dados, so the
// report must not outlive it. Down the page, y is the running top of the next row.
std::unique_ptr<report::Report> montar(DadosDacteConferencia& dados, const Nomes& n)
{
    auto r = bandas::relatorioA4(QLatin1String(n.relatorio), QString::fromUtf8(n.titulo), &dados.ctes);
    const double w = r->page.printableWidth();
    // Forgets the last CT-e loaded, so that the first page header reloads its details.
    dados.idDocumentos_ = QVariant();
    dados.idServicos_ = QVariant();

    // Page header: the form's name, the conference caption and the page label.
    Band& cab = r->body.addBand(BandKind::PageHeader, QLatin1String(n.cabecalho), 14);
    caixa(cab, 0, 0, w, 12);
    auto& logoCab = cab.add<report::ImageComponent>(QStringLiteral("ppImageDacte"), QRectF(1, 1, 16, 10));
    // The header logo belongs to the normal form; in the manual one it stays hidden, and the
    // loader skips hidden images. The std::string makes this a comparison of text and not of
    // pointers.
    logoCab.visible = std::string(n.relatorio) == "DacteConferencia";
    rotulo(cab, QStringLiteral("ppLabelTitulo"), QString::fromUtf8(n.titulo), 20, 1.5, 120, 11, true);
    rotulo(cab, QStringLiteral("ppLabelConferencia"), QString::fromUtf8(n.subtitulo), 20, 7, 120, 8);
    auto& pagina = rotulo(cab, QStringLiteral("ppLabelPagina"), QStringLiteral("1/1"), w - 30, 4, 28, 9, true);
    pagina.align = HAlign::Right;
    DadosDacteConferencia* d = &dados;
    // Documents and services are fetched in the page header, ahead of the detail band whose
    // subreports print them. As the header runs once per page and not once per CT-e, these two
    // need the check on the last id.
    cab.beforePrint = [d, &logoCab](Band&) {
        if (logoCab.visible)
            carregarLogotipoUmaVez(&logoCab, d->logotipo);
        reabrirDetalhe(*d, d->documentos, ConsultaDocDacte(), d->idDocumentos_);
        reabrirDetalhe(*d, d->servicos, ConsultaServicoDacte(), d->idServicos_);
    };
    report::Label* rotuloPagina = &pagina;
    // The fallback counter lives on the heap because the event is a std::function and may be
    // copied; all copies then share one count. It lasts as long as the event does.
    auto contadorLocal = std::make_shared<int>(0);
    // The next assignment replaces the band's event, so the first one is kept here and called from
    // inside the new one.
    auto anterior = cab.beforePrint;
    cab.beforePrint = [d, rotuloPagina, contadorLocal, anterior](Band& b) {
        anterior(b);
        // The counter is looked up at each print and not when the form is built, so a reused
        // report follows the counter of the latest call.
        int& contador = d->contadorPagina ? *d->contadorPagina : *contadorLocal;
        ++contador;
        // The running count goes after the slash: from a counter at 0, the third header printed
        // shows "1/3".
        rotuloPagina->text = QStringLiteral("1/") + QString::number(contador);
    };

    // One CT-e per page.
    Band& det = r->body.addBand(BandKind::Detail, QLatin1String(n.detalhe), 150);
    det.newPage = true;
    // Vehicles are reloaded each time the detail band prints, without a check on the last id.
    det.beforePrint = [d](Band&) {
        if (d->ctes.eof() || !d->reabrir)
            return;
        d->reabrir(d->veiculos, ConsultaDacteTransportador(), d->ctes.value(QStringLiteral("ID_CTE")));
    };

    // Issuer and the document's identification.
    caixa(det, 0, 0, 110, 24);
    // Only the box is made here. The report's own beforePrint finds it by this name and fills it,
    // so the name in Nomes must match the one searched for in DacteConferencia and ppRCT.
    auto& logo = det.add<report::ImageComponent>(QLatin1String(n.logoRelatorio), QRectF(1, 1, 22, 22));
    (void)logo;
    campo(det, QStringLiteral("EMITENTE_NOME"), 25, 2, 84).font = fonte(9, true);
    campo(det, QStringLiteral("EMITENTE_ENDERECO"), 25, 8, 84);
    campo(det, QStringLiteral("EMITENTE_MUNICIPIO"), 25, 12, 84);
    rotulo(det, QString(), QStringLiteral("CNPJ/CPF:"), 25, 16.5, 12);
    campo(det, QStringLiteral("EMITENTE_DOCUMENTO"), 37, 16, 30);
    rotulo(det, QString(), QStringLiteral("IE:"), 68, 16.5, 5);
    campo(det, QStringLiteral("EMITENTE_IE"), 73, 16, 36);
    rotulo(det, QString(), QStringLiteral("FONE:"), 25, 20.5, 8);
    campo(det, QStringLiteral("EMITENTE_FONE"), 33, 20, 40);
    celula(det, QStringLiteral("MODELO"), QStringLiteral("MODELO"), 110, 0, 18);
    celula(det, QStringLiteral("SÉRIE"), QStringLiteral("SERIE"), 128, 0, 18);
    celula(det, QStringLiteral("NÚMERO"), QStringLiteral("NUMERO_CTE"), 146, 0, 22);
    // The last column takes what remains of the printable width, so the row ends at the right
    // margin whatever w is.
    celula(det, QStringLiteral("EMISSÃO"), QStringLiteral("DATA_EMISSAO_CTE"), 168, 0, w - 168, HAlign::Left,
           QStringLiteral("dd/mm/yyyy"));
    celula(det, QStringLiteral("CHAVE DE ACESSO"), QStringLiteral("CHAVE_ACESSO"), 110, 8, w - 110);
    celula(det, QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO"), QStringLiteral("NUMERO_PROTOCOLO"), 110, 16, w - 110);
    // Starts below the issuer box, which is 24 high; each row of cells then moves y down by 8.
    double y = 24;
    const double q = w / 4;
    celula(det, QStringLiteral("TIPO DO CT-E"), QStringLiteral("DESCRICAO_TIPO_CTE"), 0, y, q);
    celula(det, QStringLiteral("TIPO DO SERVIÇO"), QStringLiteral("DESCRICAO_TIPO_SERVICO"), q, y, q);
    celula(det, QStringLiteral("FORMA DE PAGAMENTO"), QStringLiteral("DESCRICAO_FORMA_PAGAMENTO"), 2 * q, y, q);
    celula(det, QStringLiteral("TOMADOR DO SERVIÇO"), QStringLiteral("DESCRICAO_TOMADOR"), 3 * q, y, q);
    y += 8;
    celula(det, QStringLiteral("CFOP - NATUREZA DA PRESTAÇÃO"), QStringLiteral("NATUREZA_PRESTACAO"), 0, y, w);
    y += 8;
    celula(det, QStringLiteral("INÍCIO DA PRESTAÇÃO"), QStringLiteral("INICIO_PRESTACAO"), 0, y, w / 2);
    celula(det, QStringLiteral("TÉRMINO DA PRESTAÇÃO"), QStringLiteral("TERMINO_PRESTACAO"), w / 2, y, w / 2);
    y += 8;

    // The four parties, two by two, and the taker.
    const char* partes[][2] = {{"REMETENTE", "REMETENTE"}, {"DESTINATÁRIO", "DESTINATARIO"},
                               {"EXPEDIDOR", "EXPEDIDOR"}, {"RECEBEDOR", "RECEBEDOR"}};
    // i % 2 picks the left or right half and the integer division i / 2 picks the block of 16: the
    // receiver, i = 3, lands at x = w / 2 and y + 16. The second text of each pair is the column
    // prefix and must equal the alias given to parte in the main query.
    for (int i = 0; i < 4; ++i) {
        const double x = (i % 2) * (w / 2);
        const double yp = y + (i / 2) * 16;
        const QString p = QLatin1String(partes[i][1]);
        celula(det, QString::fromUtf8(partes[i][0]), p + QStringLiteral("_NOME"), x, yp, w / 4);
        celula(det, QStringLiteral("CNPJ/CPF"), p + QStringLiteral("_DOCUMENTO"), x + w / 4, yp, w / 8);
        celula(det, QStringLiteral("IE"), p + QStringLiteral("_IE"), x + 3 * w / 8, yp, w / 8);
        celula(det, QStringLiteral("ENDEREÇO"), p + QStringLiteral("_ENDERECO"), x, yp + 8, w / 4);
        celula(det, QStringLiteral("MUNICÍPIO"), p + QStringLiteral("_MUNICIPIO"), x + w / 4, yp + 8, w / 4);
    }
    // Two blocks of parties, each made of two rows of 8.
    y += 32;
    celula(det, QStringLiteral("TOMADOR DO SERVIÇO"), QStringLiteral("TOMADOR_DOC_NOME"), 0, y, w / 2);
    celula(det, QStringLiteral("CNPJ/CPF"), QStringLiteral("TOMADOR_DOC_DOCUMENTO"), w / 2, y, w / 4);
    celula(det, QStringLiteral("IE"), QStringLiteral("TOMADOR_DOC_IE"), 3 * w / 4, y, w / 4);
    y += 8;
    celula(det, QStringLiteral("ENDEREÇO"), QStringLiteral("TOMADOR_DOC_ENDERECO"), 0, y, w / 2);
    celula(det, QStringLiteral("MUNICÍPIO"), QStringLiteral("TOMADOR_DOC_MUNICIPIO"), w / 2, y, w / 4);
    celula(det, QStringLiteral("FONE"), QStringLiteral("TOMADOR_DOC_FONE"), 3 * w / 4, y, w / 4);
    y += 8;

    // Cargo and tax.
    celula(det, QStringLiteral("PRODUTO PREDOMINANTE"), QStringLiteral("PRODUTO_PREDOMINANTE"), 0, y, w / 2);
    celula(det, QStringLiteral("TIPO DE MEDIDA"), QStringLiteral("CARGA_TIPO_MEDIDA"), w / 2, y, w / 8);
    celula(det, QStringLiteral("QUANTIDADE"), QStringLiteral("CARGA_QUANTIDADE"), 5 * w / 8, y, w / 8, HAlign::Right,
           QStringLiteral("#,0.0000"));
    celula(det, QStringLiteral("VALOR TOTAL DA CARGA"), QStringLiteral("VALOR_TOTAL_CARGA"), 3 * w / 4, y, w / 4,
           HAlign::Right, kValor);
    y += 8;
    // Six equal columns; the last is given as w - 5 * s so that it closes exactly at the margin.
    const double s = w / 6;
    celula(det, QStringLiteral("SITUAÇÃO TRIBUTÁRIA"), QStringLiteral("ICMS_SITUACAO"), 0, y, s);
    celula(det, QStringLiteral("BASE DE CÁLCULO"), QStringLiteral("ICMS_BASE_CALCULO"), s, y, s, HAlign::Right, kValor);
    celula(det, QStringLiteral("ALÍQ. ICMS"), QStringLiteral("ICMS_ALIQUOTA"), 2 * s, y, s, HAlign::Right, kValor);
    celula(det, QStringLiteral("RED. BC ICMS"), QStringLiteral("ICMS_ALIQUOTA_REDUCAO"), 3 * s, y, s, HAlign::Right, kValor);
    celula(det, QStringLiteral("VALOR DO ICMS"), QStringLiteral("ICMS_VALOR"), 4 * s, y, s, HAlign::Right, kValor);
    celula(det, QStringLiteral("VALOR DOC. SUBSTITUÍDO"), QStringLiteral("CTESUB_VALOR_DOCUMENTO"), 5 * s, y, w - 5 * s,
           HAlign::Right, kValor);
    y += 8;
    celula(det, QStringLiteral("VALOR TOTAL DO SERVIÇO"), QStringLiteral("VALOR_PREST_SERVICO_TOTAL"), 0, y, w / 2,
           HAlign::Right, kValor);
    celula(det, QStringLiteral("VALOR A RECEBER"), QStringLiteral("VALOR_PRESTACAO_SERV_RECEBER"), w / 2, y, w / 2,
           HAlign::Right, kValor);
    y += 8;
    celula(det, QStringLiteral("RNTRC DA EMPRESA"), QStringLiteral("RNTRC"), 0, y, w / 4);
    celula(det, QStringLiteral("CIOT"), QStringLiteral("REGISTRO_CIOT"), w / 4, y, w / 4);
    celula(det, QStringLiteral("SEGURADORA"), QStringLiteral("SEGURO_SEGURADORA"), w / 2, y, w / 4);
    celula(det, QStringLiteral("APÓLICE / AVERBAÇÃO"), QStringLiteral("SEGURO_APOLICE"), 3 * w / 4, y, w / 4);
    y += 8;
    celula(det, QStringLiteral("OBSERVAÇÕES"), QStringLiteral("OBSERVACOES_GERAIS"), 0, y, w);
    y += 9;

    // The lists: service components, documents, vehicles.
    rotulo(det, QString(), QStringLiteral("COMPONENTES DO VALOR DA PRESTAÇÃO DO SERVIÇO"), 0, y, 120, 6.5, true);
    y += 3.5;
    // The subreport reads straight from the source inside dados, whose address it keeps; the rows
    // are swapped under it by the page header's event.
    auto& ss = det.add<report::SubReport>(QStringLiteral("ppSubReportServicos"), QRectF(0, y, w, 4));
    ss.body().dataSource = &dados.servicos;
    Band& sd = ss.body().addBand(BandKind::Detail, QStringLiteral("ppDetailServico"), 4);
    campo(sd, QStringLiteral("NOME"), 1, 0, 90);
    campo(sd, QStringLiteral("VALOR"), 92, 0, 30, HAlign::Right, kValor);
    y += 5;
    rotulo(det, QString(), QStringLiteral("DOCUMENTOS ORIGINÁRIOS"), 0, y, 120, 6.5, true);
    y += 3.5;
    auto& sdoc = det.add<report::SubReport>(QStringLiteral("ppSubReportDocumentos"), QRectF(0, y, w, 4));
    sdoc.body().dataSource = &dados.documentos;
    Band& dd = sdoc.body().addBand(BandKind::Detail, QLatin1String(n.linhaDocumento), 4);
    // These four fields get names of their own in place of the one built from the column.
    // linhaDocumentoDacte looks three of them up by those names, and a name that does not match is
    // passed over without an error.
    campo(dd, QStringLiteral("TP_DOC"), 1, 0, 12).name = QStringLiteral("ppDBTipoDocumento");
    campo(dd, QStringLiteral("DESC_NF"), 14, 0, 40).name = QStringLiteral("ppDBDocumentoDescricao");
    campo(dd, QStringLiteral("RETIRADA_CNPJ"), 56, 0, 40).name = QStringLiteral("ppDBcpfEmitente");
    // Starts at the same x as DESC_NF and runs across the fields beside it, so the two sets must
    // never be visible together; the event below sees to that for each row.
    campo(dd, QStringLiteral("DESC_DOC_NFE"), 14, 0, w - 15).name = QStringLiteral("ppDBChave");
    // Decides row by row on the access key. An exhausted source counts as having no key.
    dd.beforePrint = [d](Band& b) {
        linhaDocumentoDacte(b, !d->documentos.eof()
                                   && !d->documentos.value(QStringLiteral("NFE_CHAVE_ACESSO")).toString().isEmpty());
    };
    y += 5;
    rotulo(det, QString(), QStringLiteral("DADOS ESPECÍFICOS DO MODAL RODOVIÁRIO"), 0, y, 120, 6.5, true);
    y += 3.5;
    // Filled by the detail band's event, unlike the other two lists.
    auto& sv = det.add<report::SubReport>(QStringLiteral("ppSubReportVeiculos"), QRectF(0, y, w, 4));
    sv.body().dataSource = &dados.veiculos;
    Band& vd = sv.body().addBand(BandKind::Detail, QStringLiteral("ppDetailVeiculo"), 4);
    campo(vd, QStringLiteral("TIPO_VEICULO"), 1, 0, 25);
    campo(vd, QStringLiteral("TIPO_RODADO"), 27, 0, 35);
    campo(vd, QStringLiteral("PLACA_VEICULO"), 63, 0, 25);
    campo(vd, QStringLiteral("UF"), 89, 0, 10);
    campo(vd, QStringLiteral("RNTRC_PROPRIETARIO"), 100, 0, 30);
    // The 150 given at creation was provisional. The steps above bring y to 157.5, so the band
    // ends up 162.5 high: the last list's line of 4 plus a margin of 1. A row added above moves
    // this along by itself.
    det.height = y + 5;
    return r;
}

} // namespace

// The main query, one row per CT-e. Its aliases are the field names the layout binds to, so
// renaming one means changing both places, and ID_CTE also drives the reload of the details.
// Insurance and cargo come from scalar subqueries on the lowest id: a join would repeat the CT-e,
// and its page, for every extra row. MANUAL = 1 reads the selection under key 25 and any other
// value the one under key 5, so the right key must be filled beforehand.
QStringList ConsultaDacteConferencia()
{
    QStringList sql;
    // A missing model counts as '57'. The DECODEs for type, service, payment and taker have no
    // default, so an unknown code gives null instead of a wrong text.
    sql << QStringLiteral("SELECT v.id_cte ID_CTE, v.codigo_empresa, c.situacao SITUACAO, NVL(c.modelo_documento_fiscal, '57') MODELO, v.serie SERIE,")
        << QStringLiteral("       v.numero_cte NUMERO_CTE, c.data_emissao DATA_EMISSAO_CTE, v.chave_acesso CHAVE_ACESSO,")
        << QStringLiteral("       c.numero_protocolo NUMERO_PROTOCOLO, v.tipo_cte, v.tipo_servico, v.forma_pagamento, v.tomador_papel,")
        << QStringLiteral("       DECODE(v.tipo_cte, 0, 'CT-e Normal', 1, 'Complemento de Valores', 2, 'Anulação de Valores', 3, 'Substitutivo') DESCRICAO_TIPO_CTE,")
        << QStringLiteral("       DECODE(v.tipo_servico, 0, 'Normal', 1, 'Subcontratação', 2, 'Redespacho', 3, 'Redespacho Intermediário', 4, 'Vinculado ao Multimodal') DESCRICAO_TIPO_SERVICO,")
        << QStringLiteral("       DECODE(v.forma_pagamento, 0, 'PAGO', 1, 'A PAGAR', 2, 'OUTROS') DESCRICAO_FORMA_PAGAMENTO,")
        << QStringLiteral("       DECODE(v.tomador_papel, 0, 'REMETENTE', 1, 'EXPEDIDOR', 2, 'RECEBEDOR', 3, 'DESTINATÁRIO', 4, 'OUTROS') DESCRICAO_TOMADOR,")
        << QStringLiteral("       CASE WHEN v.cfop IS NOT NULL THEN v.cfop || ' - ' || v.cfop_descricao END NATUREZA_PRESTACAO,")
        << QStringLiteral("       CASE WHEN v.inicio_cidade IS NOT NULL THEN v.inicio_cidade || ' - ' || v.inicio_uf END INICIO_PRESTACAO,"
           "       CASE WHEN v.fim_cidade IS NOT NULL THEN v.fim_cidade || ' - ' || v.fim_uf END TERMINO_PRESTACAO,")
        << parte(QStringLiteral("emitente"), QStringLiteral("EMITENTE")) << parte(QStringLiteral("remetente"), QStringLiteral("REMETENTE"))
        << parte(QStringLiteral("destinatario"), QStringLiteral("DESTINATARIO"))
        << parte(QStringLiteral("expedidor"), QStringLiteral("EXPEDIDOR")) << parte(QStringLiteral("recebedor"), QStringLiteral("RECEBEDOR"))
        << tomador(QStringLiteral("v.#_nome"), QStringLiteral("TOMADOR_DOC_NOME"))
        << tomador(QStringLiteral("NVL(v.#_cnpj, v.#_cpf)"), QStringLiteral("TOMADOR_DOC_DOCUMENTO"))
        << tomador(QStringLiteral("v.#_ie"), QStringLiteral("TOMADOR_DOC_IE"))
        << tomador(QStringLiteral("CASE WHEN v.#_endereco IS NOT NULL THEN v.#_endereco || ', ' || v.#_numero || ' - ' || v.#_bairro END"), QStringLiteral("TOMADOR_DOC_ENDERECO"))
        << tomador(QStringLiteral("CASE WHEN v.#_cidade IS NOT NULL THEN v.#_cidade || ' - ' || v.#_uf END"), QStringLiteral("TOMADOR_DOC_MUNICIPIO"))
        << tomador(QStringLiteral("v.#_fone"), QStringLiteral("TOMADOR_DOC_FONE"))
        << QStringLiteral("       v.icms_situacao ICMS_SITUACAO, v.icms_base_calculo ICMS_BASE_CALCULO, v.icms_aliquota ICMS_ALIQUOTA,")
        << QStringLiteral("       v.icms_aliquota_reducao ICMS_ALIQUOTA_REDUCAO, v.icms_valor ICMS_VALOR, v.valor_total_carga VALOR_TOTAL_CARGA,")
        << QStringLiteral("       v.ctesub_valor_documento CTESUB_VALOR_DOCUMENTO, v.valor_prestacao_servico_receber VALOR_PRESTACAO_SERV_RECEBER,")
        << QStringLiteral("       v.valor_prestacao_servico_total VALOR_PREST_SERVICO_TOTAL, v.produto_predominante PRODUTO_PREDOMINANTE,")
        << QStringLiteral("       v.rntrc RNTRC, v.registro_ciot REGISTRO_CIOT, v.observacoes_gerais OBSERVACOES_GERAIS,")
        // the first insurance row and the first cargo row
        << QStringLiteral("       (SELECT s.nome_seguradora FROM talvo_fis.cte_seguro s WHERE s.id_cte_seguro =")
        << QStringLiteral("          (SELECT MIN(s2.id_cte_seguro) FROM talvo_fis.cte_seguro s2 WHERE s2.id_cte = v.id_cte)) SEGURO_SEGURADORA,")
        << QStringLiteral("       (SELECT NVL(s.numero_apolice, s.numero_averbacao) FROM talvo_fis.cte_seguro s WHERE s.id_cte_seguro =")
        << QStringLiteral("          (SELECT MIN(s2.id_cte_seguro) FROM talvo_fis.cte_seguro s2 WHERE s2.id_cte = v.id_cte)) SEGURO_APOLICE,")
        << QStringLiteral("       (SELECT k.tipo_medida FROM talvo_fis.cte_carga k WHERE k.id_cte_carga =")
        << QStringLiteral("          (SELECT MIN(k2.id_cte_carga) FROM talvo_fis.cte_carga k2 WHERE k2.id_cte = v.id_cte)) CARGA_TIPO_MEDIDA,")
        << QStringLiteral("       (SELECT k.quantidade FROM talvo_fis.cte_carga k WHERE k.id_cte_carga =")
        << QStringLiteral("          (SELECT MIN(k2.id_cte_carga) FROM talvo_fis.cte_carga k2 WHERE k2.id_cte = v.id_cte)) CARGA_QUANTIDADE")
        << QStringLiteral("  FROM talvo_fis.v_cte v, talvo_fis.cte c")
        << QStringLiteral(" WHERE c.id_cte = v.id_cte")
        << QStringLiteral("   AND v.id_cte IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = DECODE(:MANUAL, 1, 25, 5))")
        << QStringLiteral(" ORDER BY v.id_cte");
    return sql;
}

// The originating documents of one CT-e. In an NF-e access key, positions 26 to 34 hold the note's
// number, which is what SUBSTR(..., 26, 9) prints after "NF". NFE_CHAVE_ACESSO is selected for the
// band's event, which chooses between the key and the series/number fields. RETIRADA_CNPJ comes
// from the CT-e, so it is the same on each row.
QStringList ConsultaDocDacte()
{
    return {QStringLiteral("SELECT d.id_cte_documento,"),
            QStringLiteral("       CASE WHEN d.nfe_chave_acesso IS NOT NULL THEN 'CHAVE: ' || d.nfe_chave_acesso || ' NF ' || SUBSTR(d.nfe_chave_acesso, 26, 9) END DESC_DOC_NFE,"),
            QStringLiteral("       CASE WHEN d.nfe_chave_acesso IS NOT NULL THEN 'NFe' ELSE 'NF' END TP_DOC,"),
            QStringLiteral("       v.retirada_cnpj RETIRADA_CNPJ, d.serie || '/' || d.numero DESC_NF, d.nfe_chave_acesso NFE_CHAVE_ACESSO"),
            QStringLiteral("  FROM talvo_fis.cte_documento d, talvo_fis.v_cte v"),
            QStringLiteral(" WHERE v.id_cte = d.id_cte AND d.id_cte = :ID_CTE"),
            QStringLiteral(" ORDER BY d.id_cte_documento")};
}

// With components adding up to 500.00 and one cargo row of 12,500 in unit '01', the tariff is 500
// / (12,500 / 1000) = 40.00. Several cargo rows add up their separate quotients. A null or zero
// quantity counts as 0, which also avoids a division by zero, and the outer NVL gives 0 when there
// is no cargo, so the TARIFA line is present in every case. ORDER BY 5, 6 means ORDEM and
// SEQUENCIA, which puts the tariff last; moving columns would break that order.
QStringList ConsultaServicoDacte()
{
    // Each component, then the tariff: the components' total over the cargo in tonnes
    // (unit '01', kilograms) or in units ('02'); other rows add nothing.
    return {QStringLiteral("SELECT m.nome NOME, s.valor VALOR, '01' UNIDADE, 0 TARIFA, 0 ORDEM, s.id_cte_servico_componente SEQUENCIA"),
            QStringLiteral("  FROM talvo_fis.cte_servico_componente s, talvo_fis.cte_componente_transporte t, talvo_mat.material m"),
            QStringLiteral(" WHERE t.id_cte_componente_transporte = s.id_cte_componente_transporte"),
            QStringLiteral("   AND m.codigo_material = t.codigo_material AND s.id_cte = :ID_CTE"),
            QStringLiteral("UNION ALL"),
            QStringLiteral("SELECT 'TARIFA' NOME,"),
            QStringLiteral("       NVL((SELECT SUM(CASE WHEN k.codigo_unidade IN ('01', '02') AND NVL(k.quantidade, 0) <> 0"),
            QStringLiteral("                        THEN (SELECT NVL(SUM(s2.valor), 0) FROM talvo_fis.cte_servico_componente s2 WHERE s2.id_cte = k.id_cte) * 1.0"),
            QStringLiteral("                             / (CASE WHEN k.codigo_unidade = '01' THEN k.quantidade / 1000.0 ELSE k.quantidade END)"),
            QStringLiteral("                        ELSE 0 END)"),
            QStringLiteral("              FROM talvo_fis.cte_carga k WHERE k.id_cte = :ID_CTE), 0) VALOR,"),
            QStringLiteral("       '01' UNIDADE, 0 TARIFA, 1 ORDEM, 0 SEQUENCIA FROM DUAL"),
            QStringLiteral(" ORDER BY 5, 6")};
}

// The descending order on tipo_rodado puts the pulling vehicles before the trailers: a '03' comes
// ahead of the '00' rows it pulls. A null tipo_rodado falls into the ELSE and is shown as
// 'Tração'.
QStringList ConsultaDacteTransportador()
{
    return {QStringLiteral("SELECT v.id_cte ID_CTE, CASE WHEN v.tipo_rodado = '00' THEN 'Reboque' ELSE 'Tração' END TIPO_VEICULO,"),
            QStringLiteral("       DECODE(v.tipo_rodado, '00', 'Não Aplicável', '01', 'Truck', '02', 'Toco', '03', 'Cavalo Mecânico',"),
            QStringLiteral("              '04', 'VAN', '05', 'Utilitário', '06', 'Outros') TIPO_RODADO,"),
            QStringLiteral("       v.placa PLACA_VEICULO, v.uf UF, v.proprietario_rntrc RNTRC_PROPRIETARIO, v.tipo_rodado CODIGO_RODADO"),
            QStringLiteral("  FROM talvo_fis.cte_veiculo v"),
            QStringLiteral(" WHERE v.id_cte = :ID_CTE"),
            QStringLiteral(" ORDER BY v.id_cte, v.tipo_rodado DESC, v.placa, v.uf, v.proprietario_rntrc")};
}

// Runs a query and copies its whole result into a memory source, so the report does not depend on
// an open cursor while it prints. The keys of parametros are the parameter names without the
// colon.
void carregarLinhas(db::Database& banco, report::MemoryDataSource& destino, const QStringList& sql,
                    const QVariantMap& parametros)
{
    db::Query q;
    q.SetDatabase(&banco);
    q.SQL().setLines(sql);
    for (auto it = parametros.begin(); it != parametros.end(); ++it)
        q.ParamByName(it.key())->SetValue(it.value());
    q.Open();
    // The names are put in upper case so that lookups such as "ID_CTE" match whatever case the
    // driver reports.
    QStringList campos;
    for (int i = 0; i < q.FieldCount(); ++i)
        campos << q.Fields()[i]->FieldName().toUpper();
    // The old rows go only after the query has opened, so a query that fails leaves the source as
    // it was.
    destino.clear();
    destino.setFields(campos);
    // Values are added in the order of campos, which is what ties each one to its column.
    for (q.First(); !q.Eof(); q.Next()) {
        QVariantList valores;
        for (int i = 0; i < q.FieldCount(); ++i)
            valores << q.Fields()[i]->Value();
        destino.addRow(valores);
    }
    // Goes back to the top, where the report and the eof tests of the events expect to start.
    destino.first();
}

// Returns false when the selection gives no CT-e. reabrir is installed in either case.
bool carregarDacteConferencia(db::Database& banco, int manual, DadosDacteConferencia& dados)
{
    carregarLinhas(banco, dados.ctes, ConsultaDacteConferencia(), {{QStringLiteral("MANUAL"), manual}});
    db::Database* b = &banco;
    // Captures the address of the connection, so banco must stay alive as long as the report can
    // still print a page.
    dados.reabrir = [b](report::MemoryDataSource& destino, const QStringList& sql, const QVariant& id) {
        carregarLinhas(*b, destino, sql, {{QStringLiteral("ID_CTE"), id}});
    };
    return !dados.vazio();
}

// Uses the image's tag as a "tried" mark: 0 means not yet. A hidden image is left unmarked and can
// still be loaded if it is shown later.
void carregarLogotipoUmaVez(report::ImageComponent* imagem, const std::function<QImage()>& logotipo)
{
    if (!imagem || !imagem->visible || imagem->tag != 0)
        return;
    // Marked before the attempt, so a logo that fails is not fetched again on each page. A reused
    // report likewise keeps the picture of its first print.
    imagem->tag = 1;
    try {
        if (logotipo)
            imagem->picture = logotipo();
    } catch (...) {
        // a missing or broken logo leaves the box empty
    }
}

// Shows either the key across the line or the series/number with the CNPJ beside it, since both
// share the same space. Both sides are set on every call because the band's components are reused
// from one row to the next. The document type stays visible in both cases.
void linhaDocumentoDacte(report::Band& banda, bool temChave)
{
    for (const char* nome : {"ppDBDocumentoDescricao", "ppDBcpfEmitente"})
        if (report::Component* c = banda.find(QLatin1String(nome)))
            c->visible = !temChave;
    if (report::Component* c = banda.find(QStringLiteral("ppDBChave")))
        c->visible = temChave;
}

// The normal form, with a logo in the page header and another in the issuer box. The header event
// fills the first; the report's beforePrint fills the second.
std::unique_ptr<report::Report> DacteConferencia(DadosDacteConferencia& dados)
{
    static const Nomes nomes{"DacteConferencia", "DACTE", "ppHeaderBand1", "ppDetailBand4", "ppDetailBand6", "ppImage2",
                             "Documento para Conferência"};
    auto r = montar(dados, nomes);
    DadosDacteConferencia* d = &dados;
    // Finds the image by name at print time; if there is none, the loader receives null and
    // returns.
    r->beforePrint = [d](report::Report& rel) {
        carregarLogotipoUmaVez(rel.find<report::ImageComponent>(QStringLiteral("ppImage2")), d->logotipo);
    };
    return r;
}

// The manual form. Its header logo is hidden, so ppImage4 in the issuer box is the one that gets a
// picture.
std::unique_ptr<report::Report> ppRCT(DadosDacteConferencia& dados)
{
    static const Nomes nomes{"ppRCT", "CONHECIMENTO DE TRANSPORTE", "ppHeaderBand7", "ppDetailBand15", "ppDetailBand16",
                             "ppImage4", "Documento emitido manualmente - Conferência"};
    auto r = montar(dados, nomes);
    DadosDacteConferencia* d = &dados;
    r->beforePrint = [d](report::Report& rel) {
        carregarLogotipoUmaVez(rel.find<report::ImageComponent>(QStringLiteral("ppImage4")), d->logotipo);
    };
    return r;
}

namespace {

// Ties the conference state to a window: as a QObject child it is deleted with its parent. It has
// no Q_OBJECT macro, which is why the lookup below uses dynamic_cast and not qobject_cast.
class ConferenciaDacteObjeto : public QObject {
public:
    explicit ConferenciaDacteObjeto(QObject* dono) : QObject(dono) { setObjectName(QStringLiteral("ConferenciaDacte")); }
    ConferenciaDacte conferencia;
};

} // namespace

// Returns the window's own state and creates it on the first call, so later calls find the same
// reports and data. janela must not be null, and the reference is good until the window is
// destroyed. Only direct children are searched.
ConferenciaDacte& conferenciaDacteDe(QObject* janela)
{
    for (QObject* f : janela->children())
        if (auto* c = dynamic_cast<ConferenciaDacteObjeto*>(f))
            return c->conferencia;
    // Not a leak: the constructor passes janela as parent, which takes ownership.
    return (new ConferenciaDacteObjeto(janela))->conferencia;
}

// Returns false without showing anything or touching the buttons when there is no CT-e to print,
// and true once the print has ended.
bool mostrarDacteConferencia(db::Database& banco, int manual, ConferenciaDacte& conferencia, int& contadorPagina,
                             const std::function<QImage()>& logotipo, const std::function<void(bool)>& habilitaBotoes)
{
    DadosDacteConferencia& dados = conferencia.dados;
    if (!carregarDacteConferencia(banco, manual, dados))
        return false;
    // montar resets these ids only when it builds a report. A reused one needs it here, or a run
    // starting with the CT-e that ended the last run would print the old documents and services.
    dados.idDocumentos_ = QVariant();
    dados.idServicos_ = QVariant();
    // The pointer stays in dados after the return, so the caller's counter must live as long as
    // the report may print.
    dados.contadorPagina = &contadorPagina;
    dados.logotipo = logotipo;
    // A reference to the stored slot, so a report built below stays there for the next call. The
    // test on 1 matches the DECODE of the main query, which keeps form and selection in step.
    std::unique_ptr<report::Report>& relatorio = manual == 1 ? conferencia.manual : conferencia.normal;
    if (!relatorio)
        relatorio = manual == 1 ? ppRCT(dados) : DacteConferencia(dados);
    relatorio->deviceType = report::DeviceType::Screen;
    // The buttons are off while the report prints, so the user cannot start another one over the
    // same data. The callback is optional.
    if (habilitaBotoes)
        habilitaBotoes(false);
    // The buttons come back on both ways out: here before the exception goes on to the caller, and
    // below after a normal end.
    try {
        relatorio->print();
    } catch (...) {
        if (habilitaBotoes)
            habilitaBotoes(true);
        throw;
    }
    if (habilitaBotoes)
        habilitaBotoes(true);
    return true;
}

} // namespace talvo::edoc
