/*
 * Adds exports to the print window: a report goes to a PDF file, a query goes to an xlsx workbook.
 * Both spreadsheet routines write through Planilha, in the order construct, folha, cells, grava;
 * leaving without grava discards the workbook. exportar_excel2 picks each cell's type from the
 * field's data type, while exportar_excel judges the text of each value with comoNumero and
 * comoData. exportar_relatorio only passes the query, the report and the column count to a modal
 * window.
 */
#include "framework/C_Print_Form5.h"

#include "framework/CursorEspera.h"
#include "framework/EnterKeyRule.h"
#include "framework/U_Preview.h"
#include "framework/U_RelatorioExportar.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <xlsxwriter.h>

#include <stdexcept>

namespace talvo::framework {

TF_Print_Form5* F_Print_Form5 = nullptr;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// One spreadsheet written beside its target and put in place only when complete, so a
// failed export leaves an existing file as it was.
class Planilha {
public:
    explicit Planilha(const QString& destino) : destino_(destino)
    {
        const QFileInfo info(destino);
        // The temporary file sits in the target's own folder, so the final rename stays on one
        // volume. For vendas.xlsx it is .vendas.xlsx.tmp.xlsx.
        temporario_ = info.absoluteDir().filePath(QStringLiteral(".%1.tmp.xlsx").arg(info.fileName()));
        const QByteArray nome = QFile::encodeName(temporario_);
        livro_ = workbook_new(nome.constData());
        // A throw here skips the destructor, which is fine because no workbook exists yet to
        // release.
        if (!livro_)
            throw std::runtime_error("Não foi possível criar " + destino.toStdString());
        // The format belongs to the workbook and is freed with it, so data_ must not be used after
        // grava.
        data_ = workbook_add_format(livro_);
        format_set_num_format(data_, "dd/mm/yyyy hh:mm:ss");
    }
    ~Planilha()
    {
        // A workbook still held here means that grava never ran. Closing is how the library frees
        // it, but that also writes the file, so the file is removed straight afterwards.
        if (livro_) {
            workbook_close(livro_);
            QFile::remove(temporario_);
        }
    }

    lxw_worksheet* folha(const QString& nome)
    {
        const QByteArray n = nome.toUtf8();
        // A null name lets the library choose its default sheet name. It returns null for a name
        // it rejects, such as a duplicate or one over 31 characters.
        lxw_worksheet* f = workbook_add_worksheet(livro_, nome.isEmpty() ? nullptr : n.constData());
        if (!f)
            throw std::runtime_error("Não foi possível criar a planilha");
        return f;
    }
    static void texto(lxw_worksheet* f, int linha, int coluna, const QString& valor)
    {
        worksheet_write_string(f, lxw_row_t(linha), lxw_col_t(coluna), valor.toUtf8().constData(), nullptr);
    }
    static void numero(lxw_worksheet* f, int linha, int coluna, double valor)
    {
        worksheet_write_number(f, lxw_row_t(linha), lxw_col_t(coluna), valor, nullptr);
    }
    // The library takes seconds as a fraction, so 30 s and 250 ms become 30.25. A value without a
    // time is displayed with 00:00:00, because all dates share one format.
    void dataHora(lxw_worksheet* f, int linha, int coluna, const QDateTime& valor)
    {
        lxw_datetime d{valor.date().year(), valor.date().month(), valor.date().day(), valor.time().hour(),
                       valor.time().minute(), valor.time().second() + valor.time().msec() / 1000.0};
        worksheet_write_datetime(f, lxw_row_t(linha), lxw_col_t(coluna), &d, data_);
    }

    void grava()
    {
        const lxw_error erro = workbook_close(livro_);
        // workbook_close frees the workbook even when it reports an error, so the pointer is
        // cleared before the result is checked; otherwise the destructor would close it a second
        // time.
        livro_ = nullptr;
        if (erro != LXW_NO_ERROR) {
            QFile::remove(temporario_);
            throw std::runtime_error(lxw_strerror(erro));
        }
        // QFile::rename does not overwrite an existing file, so the target has to go first. By
        // this point the new workbook is complete on disk.
        QFile::remove(destino_);
        if (!QFile::rename(temporario_, destino_)) {
            QFile::remove(temporario_);
            throw std::runtime_error("Não foi possível gravar " + destino_.toStdString());
        }
    }

private:
    QString destino_, temporario_;
    lxw_workbook* livro_ = nullptr;
    lxw_format* data_ = nullptr;
};

// A text as the spreadsheet program reads it: a number (comma or point decimals), else
// a date ("dd/mm/yyyy", with the time when there is one).
bool comoNumero(const QString& texto, double& valor)
{
    QString t = texto.trimmed();
    if (t.isEmpty())
        return false;
    // A comma marks the Brazilian notation: points are then thousands separators and are dropped,
    // so "1.234,56" gives 1234.56. Without a comma the point is the decimal mark, so "1.234" stays
    // 1.234.
    if (t.contains(',')) {
        t.remove('.');
        t.replace(',', '.');
    }
    bool ok = false;
    valor = t.toDouble(&ok);
    return ok;
}

bool comoData(const QString& texto, QDateTime& valor)
{
    const QString t = texto.trimmed();
    // Each mask has to match the whole text, so "05/03/2024 14:30" fails the first and is taken by
    // the second. When none fits, valor is left invalid.
    for (const char* mascara : {"dd/MM/yyyy hh:mm:ss", "dd/MM/yyyy hh:mm", "dd/MM/yyyy"}) {
        valor = QDateTime::fromString(t, QString::fromLatin1(mascara));
        if (valor.isValid())
            return true;
    }
    return false;
}

// Answers true without asking when the file does not exist, so callers need only test for a
// refusal.
bool perguntaSobrescrever(const QString& caminho)
{
    if (!QFileInfo::exists(caminho))
        return true;
    return ui::MessageDlg(QStringLiteral("O Arquivo informado já existe. ") + kCrLf
                              + QStringLiteral("Deseja sobrescrever o arquivo existente?"),
                          ui::mtWarning, ui::mbYesNo)
        == ui::mrYes;
}

} // namespace

TF_Print_Form5::TF_Print_Form5(QWidget* parent) : JanelaImpressao(parent)
{
    setObjectName(QStringLiteral("F_Print_Form5"));
    B_Visualiza->SetHint(QStringLiteral("Exibir o relatório em vídeo"));
    B_Imprime->SetHint(QStringLiteral("Imprimir o relatório"));
    B_Sair->SetHint(QStringLiteral("Fechar a janela"));
    B_Exportar = new dataaware::TSpeedButton(QStringLiteral("B_Exportar"), QStringLiteral("E&xportar"),
                                             QStringLiteral("Exportar"), barra_.ToolBar1);
    B_Envia = new dataaware::TSpeedButton(QStringLiteral("B_Envia"), QStringLiteral("&Envia"),
                                          QStringLiteral("Enviar E-mail"), barra_.ToolBar1);
    ToolButton1 = new dataaware::TToolButton(QStringLiteral("ToolButton1"), barra_.ToolBar1);
    // The order of this list is the order on the toolbar.
    for (QWidget* w : {static_cast<QWidget*>(B_Visualiza), static_cast<QWidget*>(B_Imprime),
                       static_cast<QWidget*>(B_Exportar), static_cast<QWidget*>(B_Envia),
                       static_cast<QWidget*>(ToolButton1), static_cast<QWidget*>(B_Sair)})
        barra_.ToolBar1->add(w);
    // Both start hidden, and a window that offers exporting or sending has to show them itself.
    B_Exportar->hide();
    B_Envia->hide();
    OnShow = [this](QObject* s) { FormShow(s); };
    OnKeyPress = [this](QObject* s, QChar& k) { FormKeyPress(s, k); };
}

void TF_Print_Form5::FormShow(QObject*) {}

void TF_Print_Form5::FormKeyPress(QObject*, QChar& Key)
{
    EnterKeyRule::dialog().apply(*this, Key);
}

void TF_Print_Form5::ToolButton6Click(QObject*)
{
    Close();
}

void TF_Print_Form5::Preview(QObject*, report::Report& Report)
{
    VisualizaRelatorio(Report);
}

// Returns a reference to one function shared by all these windows, so assigning to it replaces the
// opener everywhere. The default makes the path absolute because a file URL built from a relative
// path would not locate the file.
std::function<bool(const QString&)>& TF_Print_Form5::abridorArquivos()
{
    static std::function<bool(const QString&)> abridor = [](const QString& arquivo) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(arquivo).absoluteFilePath()));
    };
    return abridor;
}

void TF_Print_Form5::abreArquivo(const QString& arquivo)
{
    if (abridorArquivos()(arquivo))
        return;
    ui::MessageBox(QStringLiteral("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.") + kCrLf
                       + QStringLiteral("Verifique se algum destes softwares estão instalado!"),
                   QStringLiteral(".:: Advertência ::."), ui::MB_ICONWARNING);
}

void TF_Print_Form5::exportar_pdf(report::Report& relatorio, const QString& caminho)
{
    if (!perguntaSobrescrever(caminho))
        return;
    // These settings must precede print(), which reads them to write the file without a dialog.
    // They stay on the report object afterwards.
    relatorio.deviceType = report::DeviceType::PdfFile;
    relatorio.textFileName = caminho;
    relatorio.showPrintDialog = false;
    relatorio.print();
    ui::MessageDlg(QStringLiteral("Relatório exportado com sucesso"), ui::mtInformation, {ui::mbOK});
}

// Keeps the native type of numbers and dates, and leaves null fields as blank cells. Any standard
// exception, from creating the file to opening it, ends in the one message below, and Planilha
// discards an unsaved workbook on the way out.
void TF_Print_Form5::exportar_excel2(db::Query& Q_Registro, const QString& caminho)
{
    try {
        Planilha planilha(caminho);
        lxw_worksheet* folha = planilha.folha(QStringLiteral("Relatório"));
        planilha.folha(QString()); // the second, empty sheet of the component's workbook
        const int n = Q_Registro.FieldCount();
        for (int c = 0; c < n; ++c)
            Planilha::texto(folha, 0, c, Q_Registro.Fields()[c]->DisplayLabel());
        // Row 0 holds the headings, written before the loop, so an empty query still produces
        // them.
        int linha = 1;
        for (Q_Registro.First(); !Q_Registro.Eof(); Q_Registro.Next(), ++linha) {
            for (int c = 0; c < n; ++c) {
                const db::Field* f = Q_Registro.Fields()[c];
                if (f->IsNull())
                    continue;
                switch (f->DataType()) {
                case db::ftFloat:
                case db::ftInteger:
                    Planilha::numero(folha, linha, c, f->AsFloat());
                    break;
                case db::ftDate:
                case db::ftDateTime:
                    planilha.dataHora(folha, linha, c, f->AsDateTime());
                    break;
                default:
                    Planilha::texto(folha, linha, c, f->DisplayText());
                }
            }
        }
        planilha.grava();
        // Asked only after grava has closed the workbook and moved it into place, so the
        // spreadsheet program finds a finished file.
        if (ui::MessageBox(QStringLiteral("Exportação concluída! ") + kCrLf + QStringLiteral("Deseja visualizar a planilha?"),
                           QStringLiteral(".:: Processo Concluído ::."), ui::MB_YESNO | ui::MB_ICONQUESTION)
            == ui::IDYES)
            abreArquivo(caminho);
    } catch (const std::exception&) {
        ui::MessageDlg(QStringLiteral("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: "
                                      "Office ou OpenOffice."),
                       ui::mtInformation, {ui::mbOK});
    }
}

// Unlike exportar_excel2, it asks before overwriting and lets exceptions reach the caller.
void TF_Print_Form5::exportar_excel(db::Query& Q_Registro, const QString& caminho, int NumeroTotalColunas)
{
    if (!perguntaSobrescrever(caminho))
        return;
    Planilha planilha(caminho);
    lxw_worksheet* folha = planilha.folha(QString());
    // Never goes beyond the query's own fields: with 8 fields, a request for 5 gives 5, 12 gives
    // 8, and zero or less gives all 8.
    const int n = std::min(NumeroTotalColunas > 0 ? NumeroTotalColunas : Q_Registro.FieldCount(), Q_Registro.FieldCount());
    std::vector<double> larguras(std::size_t(n), 8.43);
    {
        // The inner block ends the life of this object before the file is saved and the message
        // appears.
        CursorEspera cursor;
        int linha = 1;
        for (Q_Registro.First(); !Q_Registro.Eof(); Q_Registro.Next(), ++linha) {
            for (int c = 0; c < n; ++c) {
                const db::Field* f = Q_Registro.Fields()[c];
                auto& largura = larguras[std::size_t(c)];
                // Headings are written along with the first data row, so they depend on the query
                // returning at least one.
                if (linha == 1) {
                    const QString titulo = f->DisplayLabel();
                    if (largura < titulo.size())
                        largura = titulo.size() + 3;
                    Planilha::texto(folha, 0, c, titulo);
                }
                const QString texto = f->AsString();
                // Widths only grow. From 8.43, a 12-character heading gives 15; a 20-character
                // value then gives 30, and a later one of 25 changes nothing.
                if (!f->IsNull() && largura < texto.size())
                    largura = texto.size() + 10;
                double numero = 0;
                QDateTime data;
                // The number test comes first, then the date, and only text that fits neither is
                // stored as a string. Empty text fails all three and leaves the cell blank.
                if (comoNumero(texto, numero))
                    Planilha::numero(folha, linha, c, numero);
                else if (comoData(texto, data))
                    planilha.dataHora(folha, linha, c, data);
                else if (!texto.isEmpty())
                    Planilha::texto(folha, linha, c, texto);
            }
        }
        // Set after the rows because each final width depends on the longest text met in its
        // column.
        for (int c = 0; c < n; ++c)
            worksheet_set_column(folha, lxw_col_t(c), lxw_col_t(c), larguras[std::size_t(c)], nullptr);
    }
    planilha.grava();
    ui::MessageDlg(QStringLiteral("Relatório exportado com sucesso"), ui::mtInformation, {ui::mbOK});
}

// The window lives on the stack and receives plain pointers, so the query and the report must stay
// valid until ShowModal returns.
void TF_Print_Form5::exportar_relatorio(db::Query* Q_Registro, report::Report* relatorio, int NumeroTotalColunas)
{
    TF_RelatorioExportar janela;
    janela.Q_Registro = Q_Registro;
    janela.ppRelatorio = relatorio;
    janela.NumeroTotalColunas = NumeroTotalColunas;
    janela.ShowModal();
}

} // namespace talvo::framework
