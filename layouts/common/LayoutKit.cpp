/*
 * Gives the print layouts checked access to the form that called them, and the text helpers they
 * print with. The lookups turn an absent component into an error through falta, so a layout can
 * use the returned reference without testing it. FormaChamadora comes first, because its result is
 * what the other lookups take. The formatting functions hold no state, while the two text printers
 * move the caller's line counter as they print.
 */
#include "layouts/common/LayoutKit.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_Rotinas.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"
#include "platform/plugin/PrintForm.h"

#include <stdexcept>

namespace talvo::layouts {

namespace {

[[noreturn]] void falta(const plugin::PrintForm& forma, const QString& nome)
{
    throw std::runtime_error(
        QStringLiteral("%1 não possui o componente %2.").arg(forma.formName(), nome).toStdString());
}

} // namespace

plugin::PrintForm& FormaChamadora(void* formVariable, const QString& nome)
{
    // The address and the pointer stored at it may each be null; both cases end in the same error
    // below.
    auto* forma = formVariable ? *static_cast<plugin::PrintForm**>(formVariable) : nullptr;
    if (!forma)
        throw std::runtime_error(QStringLiteral("A impressão foi chamada sem o formulário %1.").arg(nome).toStdString());
    if (forma->formName().compare(nome, Qt::CaseInsensitive) != 0)
        throw std::runtime_error(QStringLiteral("Esta impressão é feita a partir de %1, não de %2.")
                                     .arg(nome, forma->formName())
                                     .toStdString());
    return *forma;
}

db::Query& Consulta(const plugin::PrintForm& forma, const QString& nome)
{
    // falta does not return, so no path leaves this function without a reference.
    if (auto* q = forma.query(nome))
        return *q;
    falta(forma, nome);
}

textprint::TRDprint& Componente(const plugin::PrintForm& forma, const QString& nome)
{
    if (auto* rd = forma.printer(nome))
        return *rd;
    falta(forma, nome);
}

ui::PrintDialog& DialogoImpressora(const plugin::PrintForm& forma, const QString& nome)
{
    if (auto* d = forma.printDialog(nome))
        return *d;
    falta(forma, nome);
}

// The query comes back with its text set but still closed; the caller fills the parameters and
// opens it.
std::unique_ptr<db::Query> ConsultaPropria(const QStringList& linhas)
{
    auto q = std::make_unique<db::Query>();
    q->SetDatabase(&frame::Data_Base());
    q->SQL().setLines(linhas);
    return q;
}

QString RetRec(const QString& texto, int largura)
{
    // "12,50" in width 8 gets three blanks in front. A longer text is not cut, so it runs into the
    // next column.
    return texto.size() >= largura ? texto : QString(largura - texto.size(), u' ') + texto;
}

QString Mascara(const QString& mascara, double valor, int largura)
{
    return RetRec(format::FormatFloat(mascara, valor), largura);
}

void ImprimeQuebrandoLinhas(textprint::TRDprint& rd, const QString& texto, int& linha, int coluna, int* corpo)
{
    const QString limpo = frame::RemoveAcentos(texto);
    if (!limpo.contains(u'\r')) {
        rd.Imp(linha, coluna, limpo);
        return;
    }
    // Dropping the line feeds first makes "A\r\nB" split into "A" and "B", with the line counter
    // raised once.
    const QStringList pedacos = QString(limpo).remove(u'\n').split(u'\r');
    for (qsizetype i = 0; i < pedacos.size(); ++i) {
        if (i > 0) {
            ++linha;
            if (corpo)
                ++*corpo;
        }
        rd.Imp(linha, coluna, pedacos[i]);
    }
}

void ImprimeEmPedacos(textprint::TRDprint& rd, const QString& texto, int& linha, int coluna, int tamanho, int pedacos,
                      int* corpo)
{
    const QString linhaUnica = frame::JuntaLinhas(texto);
    // With 100 characters, size 40 and 4 pieces, 40, 40 and 20 characters print and the empty
    // fourth takes no line. Text past the last piece is left out.
    for (int i = 0; i < pedacos; ++i) {
        const QString pedaco = linhaUnica.mid(qsizetype(i) * tamanho, tamanho);
        if (pedaco.isEmpty())
            continue;
        rd.Imp(linha, coluna, pedaco);
        ++linha;
        if (corpo)
            ++*corpo;
    }
}

QStringList QuebraTexto(const QString& texto, int colunaMaxima)
{
    QStringList linhas;
    qsizetype inicio = 0, quebra = -1;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (texto.at(i) == u' ' || texto.at(i) == u'\t')
            quebra = i;
        // With limit 5, "ab cd ef" is cut at the "e" into "ab cd " and "ef": the blank just past
        // the limit stays on the first line.
        if (i - inicio + 1 > colunaMaxima && quebra >= inicio && quebra < i) {
            linhas << texto.mid(inicio, quebra - inicio + 1);
            inicio = quebra + 1;
            quebra = -1;
        }
    }
    // An empty text gives one empty line, so the list has at least one entry.
    if (inicio < texto.size() || linhas.isEmpty())
        linhas << texto.mid(inicio);
    return linhas;
}

QString DocumentoCliente(const QString& tipoPessoa, const QString& numero)
{
    // A number stored with its punctuation is masked by its digits alone.
    QString digitos;
    for (QChar c : numero)
        if (c.isDigit())
            digitos += c;
    // Positions count from 1, as in the masks: 12345678901 becomes 123.456.789-01.
    const auto parte = [&digitos](int de, int quantos) { return digitos.mid(de - 1, quantos); };
    if (tipoPessoa == u"J")
        return parte(1, 2) + u'.' + parte(3, 3) + u'.' + parte(6, 3) + u'/' + parte(9, 4) + u'-' + parte(13, 2);
    return parte(1, 3) + u'.' + parte(4, 3) + u'.' + parte(7, 3) + u'-' + parte(10, 2);
}

QString Cfop(const QString& codigo)
{
    const QString c = codigo.trimmed();
    return c.left(1) + u'.' + c.mid(1, 15);
}

} // namespace talvo::layouts
