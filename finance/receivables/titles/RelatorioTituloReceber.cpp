/*
 * Prints one title as a page of labelled fields, or turns that page into a PDF kept in the title's
 * attachment row. GeraRelatorio drives it: it runs the statement for one key and one day, hands
 * the open query to the report, then either prints or writes the file, reads it back and stores
 * it. The constructor lays the page out from a table of fields whose column names have to match
 * the aliases of the statement. Logo and user name arrive later, through the beforePrint hook, so
 * the layout itself needs no session data.
 */
#include "finance/receivables/titles/RelatorioTituloReceber.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QFile>

namespace talvo::finance {

namespace {

// One entry yields two components in the detail band: a bold caption and, right under it, the
// value.
struct Campo {
    const char* rotulo;
    // Has to equal a column alias of the statement; it also names the value's component.
    const char* campo;
    // Top left corner of the caption, relative to the band. Rows are 7 apart, and the rightmost
    // fields end at 195 (150 + 45, or 100 + 95).
    double x, y, largura;
    // Empty for text columns. The numeric mask has a second section for negatives, so -1234.5
    // keeps its sign, thousands separator and two decimals.
    const char* formato;
};

// Two columns of labelled fields, as the designed page has them.
const Campo kCampos[] = {
    {"Local", "RAZAO_SOCIAL_EMPRESA_ORIGEM", 0, 0, 90, ""},
    {"Chave", "CHAVE", 100, 0, 40, ""},
    {"Número", "NUMERO_TITULO", 150, 0, 45, ""},
    {"Empresa", "RAZAO_SOCIAL_EMPRESA", 0, 7, 90, ""},
    {"Espécie", "DESCRICAO_ESPECIE_TITULO", 100, 7, 95, ""},
    {"Cliente", "RAZAO_SOCIAL_CLIENTE", 0, 14, 195, ""},
    {"Emitente", "RAZAO_SOCIAL_EMITENTE", 0, 21, 195, ""},
    {"Agente", "RAZAO_SOCIAL_REPRESENTANTE", 0, 28, 195, ""},
    {"Conta Contábil", "DESCRICAO_EMPENHO", 0, 35, 195, ""},
    {"Banco", "NOME_BANCO", 0, 42, 90, ""},
    {"Conta Corrente", "NOME_CONTA_CORRENTE", 100, 42, 95, ""},
    {"Movimento", "DATA_EMISSAO", 0, 49, 40, "dd/mm/yyyy"},
    {"Vencimento Original", "DATA_VENCIMENTO_ORIGINAL", 50, 49, 40, "dd/mm/yyyy"},
    {"Vencimento", "DATA_VENCIMENTO", 100, 49, 40, "dd/mm/yyyy"},
    {"Moeda", "DESCRICAO_INDICE", 150, 49, 45, ""},
    {"Valor", "VALOR", 0, 56, 40, "#,0.00;-#,0.00"},
    {"Multa", "MULTA", 50, 56, 40, "#,0.00;-#,0.00"},
    {"Mora Diária", "MORA_DIARIA", 100, 56, 40, "#,0.00;-#,0.00"},
    {"Desconto", "DESCONTO", 0, 63, 40, "#,0.00;-#,0.00"},
    {"Abatimento", "ABATIMENTO", 100, 63, 40, "#,0.00;-#,0.00"},
    {"Valor Atualizado", "VALOR_ATUALIZADO", 150, 63, 45, "#,0.00;-#,0.00"},
    {"Criação", "CRIACAO", 0, 70, 195, ""},
};

} // namespace

QStringList TextoRelatorioTituloReceber()
{
    // The lookups are all outer joined, so a title without a bank or an agent still gives its row,
    // with " - " alone in that field, since Oracle joins a null as empty text. VALOR_ATUALIZADO
    // has two routes: a title in another index than the national currency takes its value less the
    // rounded VALOR_LIQUIDADO, times the index value of :HOJE (100.00 less 40.00 at 5.5 gives
    // 330.00); otherwise, a null index included, the package's VALOR_ATUALIZADO answers. ARQUIVO
    // takes its time from the database clock, not from :HOJE, so title 1234 gives TR1234_ followed
    // by the day and the time.
    return {
        QStringLiteral("SELECT * FROM ("),
        QStringLiteral("SELECT T.SEQUENCIAL_TITULO_RECEBER CHAVE, T.NUMERO_TITULO,"),
        QStringLiteral("       '(' || LPAD(LOC.CODIGO_EMPRESA, 2, '0') || ') ' || LOC.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA_ORIGEM,"),
        QStringLiteral("       '(' || LPAD(EMP.CODIGO_EMPRESA, 2, '0') || ') ' || EMP.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,"),
        QStringLiteral("       ET.CODIGO_ESPECIE || ' - ' || ET.DESCRICAO DESCRICAO_ESPECIE_TITULO,"),
        QStringLiteral("       CLI.CODIGO_CLIENTE || ' - ' || CLI.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,"),
        QStringLiteral("       EMI.CODIGO_CLIENTE || ' - ' || EMI.RAZAO_SOCIAL RAZAO_SOCIAL_EMITENTE,"),
        QStringLiteral("       REP.CODIGO_REPRESENTANTE || ' - ' || REP.RAZAO_SOCIAL RAZAO_SOCIAL_REPRESENTANTE,"),
        QStringLiteral("       EMP_.CODIGO_EMPENHO || ' - ' || EMP_.DESCRICAO DESCRICAO_EMPENHO,"),
        QStringLiteral("       B.CODIGO_BANCO || ' - ' || B.NOME NOME_BANCO,"),
        QStringLiteral("       CC.NUMERO_CONTA || ' - ' || CC.NOME NOME_CONTA_CORRENTE,"),
        QStringLiteral("       T.DATA_EMISSAO, T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO, T.DATA_DESCONTO,"),
        QStringLiteral("       I.DESCRICAO DESCRICAO_INDICE,"),
        QStringLiteral("       T.VALOR, T.MULTA, T.MORA_DIARIA, T.DESCONTO, T.ABATIMENTO,"),
        QStringLiteral("       (SELECT N.CIFRA FROM TALVO_FIN.INDICE N, TALVO.CONFIG_TALVO C"),
        QStringLiteral("         WHERE N.CODIGO_INDICE = C.MOEDA_NACIONAL) CIFRA_MOEDA_NACIONAL,"),
        QStringLiteral("       CASE WHEN T.CODIGO_INDICE <> (SELECT C.MOEDA_NACIONAL FROM TALVO.CONFIG_TALVO C)"),
        QStringLiteral("            THEN (T.VALOR - ROUND(TALVO_FIN.PKG_TITULO_RECEBER.VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_RECEBER,"),
        QStringLiteral("                                  :HOJE, T.CODIGO_INDICE), 2))"),
        QStringLiteral("                 * TALVO_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE)"),
        QStringLiteral("            ELSE TALVO_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER, :HOJE)"),
        QStringLiteral("       END VALOR_ATUALIZADO,"),
        QStringLiteral("       T.USUARIO_CRIACAO || ' ' || TO_CHAR(T.DATA_CRIACAO, 'DD/MM/YYYY HH24:MI:SS') CRIACAO,"),
        QStringLiteral("       T.OBSERVACAO,"),
        QStringLiteral("       'TR' || T.SEQUENCIAL_TITULO_RECEBER || '_' || TO_CHAR(SYSDATE, 'ddmmyyyy_hh24miss') ARQUIVO"),
        QStringLiteral("  FROM TALVO_FIN.TITULO_RECEBER T, TALVO_FIS.EMPRESA LOC, TALVO_FIS.EMPRESA EMP,"),
        QStringLiteral("       TALVO_FIN.ESPECIE_TITULO ET, TALVO_FIN.CLIENTE CLI, TALVO_FIN.CLIENTE EMI,"),
        QStringLiteral("       TALVO_FIN.REPRESENTANTE REP, TALVO_GER.EMPENHO EMP_, TALVO_FIN.BANCO B,"),
        QStringLiteral("       TALVO_FIN.CONTA_CORRENTE CC, TALVO_FIN.INDICE I"),
        QStringLiteral(" WHERE LOC.CODIGO_EMPRESA(+) = T.CODIGO_EMPRESA_LOCAL"),
        QStringLiteral("   AND EMP.CODIGO_EMPRESA(+) = T.CODIGO_EMPRESA"),
        QStringLiteral("   AND ET.SEQUENCIAL_ESPECIE_TITULO(+) = T.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral("   AND CLI.CODIGO_CLIENTE(+) = T.CODIGO_CLIENTE"),
        QStringLiteral("   AND EMI.CODIGO_CLIENTE(+) = T.CODIGO_CLIENTE_EMITENTE"),
        QStringLiteral("   AND REP.CODIGO_REPRESENTANTE(+) = T.CODIGO_REPRESENTANTE"),
        QStringLiteral("   AND EMP_.CODIGO_EMPENHO(+) = T.CODIGO_EMPENHO"),
        QStringLiteral("   AND B.CODIGO_BANCO(+) = T.CODIGO_BANCO"),
        QStringLiteral("   AND CC.SEQUENCIAL_CONTA_CORRENTE(+) = T.SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral("   AND I.CODIGO_INDICE(+) = T.CODIGO_INDICE"),
        QStringLiteral("   AND T.SEQUENCIAL_TITULO_RECEBER = :CHAVE"),
        QStringLiteral(") T"),
        QStringLiteral("/*ORDER BY*/"),
    };
}

// Expects a dataset with the statement's columns. The two public pointers refer to components
// created inside the bands and are what the beforePrint step fills in, so both have to be set
// here.
RelatorioTituloReceber::RelatorioTituloReceber(db::DataSet* titulo) : dados_(titulo)
{
    name = QStringLiteral("ppReport_Ocorrencia");
    title = QStringLiteral("Título a Receber Manual");
    page.setPaper(QStringLiteral("Letter"));
    page.setMargins(6.35, 6.35, 6.35, 6.35);
    body.dataSource = &dados_;
    QFont negrito = report::TextComponent::defaultFont();
    negrito.setBold(true);

    report::Band& cabecalho = body.addBand(report::BandKind::PageHeader, QStringLiteral("ppHeaderBand1"), 20);
    ppImage1 = &cabecalho.add<report::ImageComponent>(QStringLiteral("ppImage1"), QRectF(0, 0, 30, 15));
    auto& cabecalhoTitulo = cabecalho.add<report::Label>(QStringLiteral("ppTitulo"), QRectF(35, 4, 140, 8));
    cabecalhoTitulo.text = title;
    cabecalhoTitulo.font = negrito;
    cabecalhoTitulo.font.setPointSizeF(14);

    report::Band& detalhe = body.addBand(report::BandKind::Detail, QStringLiteral("ppDetailBand1"), 95);
    // The value sits 3.5 below its caption and is 3.5 high, which fills the 7 of a row exactly:
    // "Valor" at 56 has its value at 59.5, and the next row starts at 63.
    for (const Campo& c : kCampos) {
        auto& l = detalhe.add<report::Label>(QString(), QRectF(c.x, c.y, c.largura, 3.5));
        l.text = QString::fromUtf8(c.rotulo);
        l.font = negrito;
        auto& t = detalhe.add<report::DBText>(QString::fromLatin1(c.campo), QRectF(c.x, c.y + 3.5, c.largura, 3.5));
        t.field = QString::fromLatin1(c.campo);
        t.displayFormat = QString::fromLatin1(c.formato);
    }
    // Completes the "Desconto" row outside the table: 66.5 is the value line of the row at 63, and
    // the text and date fill the gap between the discount, which ends at 40, and "Abatimento",
    // which starts at 100.
    auto& ate = detalhe.add<report::Label>(QString(), QRectF(50, 66.5, 25, 3.5));
    ate.text = QStringLiteral("%        Até");
    auto& dataDesconto = detalhe.add<report::DBText>(QStringLiteral("DATA_DESCONTO"), QRectF(75, 66.5, 22, 3.5));
    dataDesconto.field = QStringLiteral("DATA_DESCONTO");
    dataDesconto.displayFormat = QStringLiteral("dd/mm/yyyy");
    // Starts where the last table row ends (70 + 7). The memo below it reaches 92.5, inside the
    // band's height of 95.
    auto& obs = detalhe.add<report::Label>(QString(), QRectF(0, 77, 40, 3.5));
    obs.text = QStringLiteral("Observação");
    obs.font = negrito;
    auto& memo = detalhe.add<report::Memo>(QStringLiteral("OBSERVACAO"), QRectF(0, 80.5, 195, 12));
    memo.field = QStringLiteral("OBSERVACAO");

    report::Band& rodape = body.addBand(report::BandKind::PageFooter, QStringLiteral("ppFooterBand1"), 8);
    auto& sistema = rodape.add<report::Label>(QStringLiteral("ppSistema"), QRectF(0, 2, 45, 4));
    sistema.text = QStringLiteral("MERVANE Software");
    auto& emissao = rodape.add<report::SystemData>(QStringLiteral("ppEmissao"), QRectF(47, 2, 50, 4));
    emissao.system = report::SystemKind::DateTime;
    emissao.text = QStringLiteral("Emissão: ");
    // In this mask style the minutes are nn, because mm already stands for the month.
    emissao.displayFormat = QStringLiteral("dd/mm/yyyy hh:nn");
    auto& pagina = rodape.add<report::SystemData>(QStringLiteral("ppPagina"), QRectF(99, 2, 30, 4));
    pagina.system = report::SystemKind::PageNumber;
    pagina.text = QStringLiteral("Página: ");
    ppUsuario = &rodape.add<report::Label>(QStringLiteral("ppUsuario"), QRectF(131, 2, 64, 4));
}

void RelatorioTituloReceber::ppReport_OcorrenciaBeforePrint(const QString& usuario,
                                                            const std::function<QImage()>& logotipo)
{
    // A tag of 0 means the logo has not been asked for yet. A logotipo that throws is swallowed,
    // so a missing picture does not stop the report.
    if (ppImage1->visible && ppImage1->tag == 0) {
        try {
            ppImage1->picture = logotipo();
        } catch (...) {
        }
        // Set after a failure too, so a second pass does not fetch the logo again.
        ppImage1->tag = 1;
    }
    ppUsuario->text = QStringLiteral("Usuário: ") + usuario;
}

// Only 1 takes the file route; any other value prints. The "no data" message is tied to 0, so with
// 1 an unknown key returns silently and stores nothing.
void GeraRelatorio(int GeraArquivo, const QDate& Data, double Chave)
{
    db::Query Q_RelatorioTituloReceber;
    Q_RelatorioTituloReceber.setObjectName(QStringLiteral("Q_RelatorioTituloReceber"));
    Q_RelatorioTituloReceber.SetDatabase(&frame::Data_Base());
    Q_RelatorioTituloReceber.SQL().setLines(TextoRelatorioTituloReceber());
    Q_RelatorioTituloReceber.ParamByName(QStringLiteral("CHAVE"))->SetAsFloat(Chave);
    // Midnight of the given day, so the updated value is computed for the date without a time of
    // day.
    Q_RelatorioTituloReceber.ParamByName(QStringLiteral("HOJE"))->SetAsDateTime(QDateTime(Data, QTime(0, 0)));
    Q_RelatorioTituloReceber.Open();
    if (Q_RelatorioTituloReceber.IsEmpty()) {
        if (GeraArquivo == 0)
            ui::MessageDlg(QStringLiteral("Não Existe dados para ser impresso."), ui::mtInformation, {ui::mbOK});
        return;
    }
    // Declared after the query it reads, so it is destroyed before it.
    RelatorioTituloReceber relatorio(&Q_RelatorioTituloReceber);
    // The cast holds because the hook is set on this very object. The logo is passed as a function
    // and so is loaded only if the image still needs it; a null logo becomes an empty image.
    relatorio.beforePrint = [](report::Report& r) {
        static_cast<RelatorioTituloReceber&>(r).ppReport_OcorrenciaBeforePrint(frame::UsuarioBanco(), [] {
            const std::unique_ptr<QImage> logo = frame::LogotipoEmpresa();
            return logo ? *logo : QImage();
        });
    };
    if (GeraArquivo != 1) {
        relatorio.print();
        Q_RelatorioTituloReceber.Close();
        return;
    }
    // Read while the query is still open on its row; the same name serves the temporary file and
    // NOME_RELATORIO.
    const QString nome = Q_RelatorioTituloReceber.FieldByName(QStringLiteral("ARQUIVO"))->AsString()
        + QStringLiteral(".PDF");
    const QString caminho = QDir(QDir::tempPath()).filePath(nome);
    relatorio.writePdf(caminho);
    QFile arquivo(caminho);
    // The file is made and read before any transaction is started, so a failure here leaves
    // nothing to roll back.
    if (!arquivo.open(QIODevice::ReadOnly))
        throw std::runtime_error(("Não foi possível ler o arquivo " + caminho).toStdString());
    const QByteArray pdf = arquivo.readAll();
    // Closed well before the removal at the end, as Windows refuses to delete a file that is still
    // open.
    arquivo.close();
    db::Database& base = frame::Data_Base();
    // True when no transaction was open on entry. Otherwise the caller owns it, and neither the
    // commit nor the rollback below is done here.
    const bool propria = !base.InTransaction();
    if (propria)
        base.StartTransaction();
    try {
        db::Query grava;
        grava.SetDatabase(&base);
        grava.SQL().setLines({QStringLiteral("UPDATE TALVO_FIN.TITULO_RECEBER_ANEXO"),
                              QStringLiteral("   SET NOME_RELATORIO = :NOME_RELATORIO,"),
                              QStringLiteral("       RELATORIO_APROVACAO = :RELATORIO_APROVACAO"),
                              QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER")});
        grava.ParamByName(QStringLiteral("NOME_RELATORIO"))->SetAsString(nome);
        grava.ParamByName(QStringLiteral("RELATORIO_APROVACAO"))->SetAsBlob(pdf);
        grava.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->SetAsFloat(Chave);
        grava.ExecSQL();
        // The update comes first and its row count decides: a title's first PDF matches 0 rows and
        // is inserted, a later one replaces the name and content of the existing row.
        if (grava.RowsAffected() == 0) {
            db::Query novo;
            novo.SetDatabase(&base);
            novo.SQL().setLines(
                {QStringLiteral("INSERT INTO TALVO_FIN.TITULO_RECEBER_ANEXO (ID_TITULO_RECEBER_ANEXO, SEQUENCIAL_TITULO_RECEBER,"),
                 QStringLiteral("       NOME_RELATORIO, RELATORIO_APROVACAO)"),
                 QStringLiteral("VALUES (TALVO_FIN.SQ_TITULO_RECEBER_ANEXO.NEXTVAL, :SEQUENCIAL_TITULO_RECEBER,"),
                 QStringLiteral("       :NOME_RELATORIO, :RELATORIO_APROVACAO)")});
            novo.ParamByName(QStringLiteral("NOME_RELATORIO"))->SetAsString(nome);
            novo.ParamByName(QStringLiteral("RELATORIO_APROVACAO"))->SetAsBlob(pdf);
            novo.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->SetAsFloat(Chave);
            novo.ExecSQL();
        }
        if (propria)
            base.Commit();
    } catch (...) {
        // InTransaction is asked again because the failed step may already have ended the
        // transaction. The error is passed on in either case, so a caller with its own transaction
        // can undo it.
        if (propria && base.InTransaction())
            base.Rollback();
        throw;
    }
    QFile::remove(caminho);
}

} // namespace talvo::finance
