/*
 * Writes an invoice as plain text lines with embedded printer codes into a temporary file, copies
 * that file to the printer port and then sets the invoice's status in the database. One query
 * supplies the header and footer, another the items, discounts and titles as a single stream of
 * rows. There is no row addressing: a field lands where the lines before it put it, so the class
 * counts rows as it writes, pads with blank lines and starts a new header when a sheet is full.
 * Counters and running total live in the object and are not reset, so each print needs a fresh
 * one.
 */
#include "layouts/standalone/U_Impressao_Nota_Avulsa_Pluvessa.h"

#include "layouts/common/LayoutKit.h"

#include "frame/U_RotinasBanco.h"
#include "frame/U_Rotinas.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"
#include "platform/textprint/Destination.h"
#include "platform/textprint/TextFile.h"

#include <QTemporaryDir>

#include <cmath>

namespace talvo::layouts {

using namespace textprint;

namespace {

// The literal is split because a hexadecimal escape takes in every hex digit after it: written
// together, ESC and the 0 would become one character. The same holds for the 2 in the next
// constant.
const QString kEsc0 = QStringLiteral("\x1b" "0");
const QString kEsc2 = QStringLiteral("\x1b" "2");
const QString kEscG = QStringLiteral("\x1b" "G");
const QString kEscH = QStringLiteral("\x1b" "H");
const QString kEscDc2 = QStringLiteral("\x1b\x12");
// Body rows of a sheet before the total is carried over. The DE TRANSPORTE line and the
// VENCIMENTO(s) heading count too, so a further sheet that opens with a carried total takes 11
// rows, not 12.
constexpr int kPagina = 12;

QString B(int n) { return QString(qMax(n, 0), u' '); }
// Pads but does not cut: a value wider than w pushes the rest of its line to the right, whereas L
// gives exactly w characters.
QString R(const QString& t, int w) { return t.size() >= w ? t : B(int(w - t.size())) + t; }
QString L(const QString& t, int w) { return (t + B(int(w - t.size()))).left(w); }
QString F(const char* mascara, double v) { return format::FormatFloat(QString::fromLatin1(mascara), v); }

// Prints what TALVO.CLAUSULA_IN lists under CHAVE 0, so that table has to be filled beforehand.
// The outer joins keep an invoice without a carrier or client type; a missing client drops it.
std::unique_ptr<db::Query> abreNota()
{
    auto q = ConsultaPropria({
        QStringLiteral("SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.DATA_EMISSAO,"),
        QStringLiteral(" NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.SITUACAO, CLIENTE.TIPO_PESSOA,"),
        QStringLiteral(" CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CLIENTE.BAIRRO BAIRRO_CLIENTE, CLIENTE.CGC CGC_CLIENTE,"),
        QStringLiteral(" CLIENTE.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_CLIENTE, CLIENTE.CIDADE CIDADE_CLIENTE,"),
        QStringLiteral(" CLIENTE.CEP CEP_CLIENTE, CLIENTE.UF UF_CLIENTE,"),
        QStringLiteral(" CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO ENDERECO_CLIENTE,"),
        QStringLiteral(" NOTA_SAIDA.OBSERVACOES_CORPO OBSERVACAO_NOTA,"),
        QStringLiteral(" TALVO_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO"),
        QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA, TALVO_FIN.CLIENTE, TALVO_VEN.TRANSPORTADORA, TALVO_FIN.TIPO_CLIENTE"),
        QStringLiteral(" WHERE NOTA_SAIDA.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE"),
        QStringLiteral("   AND NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA = TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA(+)"),
        QStringLiteral("   AND CLIENTE.SEQUENCIAL_TIPO_CLIENTE = TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE(+)"),
        QStringLiteral("   AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0)"),
        QStringLiteral("   AND NOTA_SAIDA.ORIGEM = 'M'"),
    });
    q->Open();
    return q;
}

// The branches share columns with different meanings, told apart by TIPO: in a discount (D)
// VALOR_UNITARIO is the percentage and VALOR_TOTAL the amount; in a title (T) VALOR_UNITARIO is
// its value and DESCRICAO the due date, or C/APRES when there is none.
std::unique_ptr<db::Query> abreCorpo(const QVariant& nota)
{
    // One row per title: two installments of the same day and value are two installments.
    auto q = ConsultaPropria({
        QStringLiteral("SELECT 'I' TIPO, I.DESCRICAO, I.QUANTIDADE, I.VALOR_UNITARIO, I.VALOR_TOTAL, I.INSS, I.IRRF, I.IPI, I.ICMS,"),
        QStringLiteral(" round( decode(i.desconto_percentual, 0, ((i.desconto_valor * 100) / (i.quantidade * i.valor_unitario)), i.desconto_percentual ) ,2) percentual_desconto,"),
        QStringLiteral(" round( sum( decode(i.ipi_valor, 0, ((i.valor_total * i.ipi) / 100), i.ipi_valor) ) over() ,2) valor_ipi"),
        QStringLiteral("  FROM TALVO_MAT.ITEM_NOTA_SERVICO I"),
        QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA"),
        QStringLiteral(" UNION ALL "),
        QStringLiteral("SELECT 'D' TIPO,"),
        QStringLiteral(" DECODE(D.TIPO, 'PR', 'DESCONTO PROMOCIONAL', 'ES', '(#) DESCONTO ESPECIAL', 'CO', 'DESCONTO CONCEDIDO', 'TR', 'DESCONTO PROMOCIONAL **' ,'' ) DESCRICAO,"),
        QStringLiteral(" 0 QUANTIDADE, D.PERCENTUAL VALOR_UNITARIO, D.VALOR VALOR_TOTAL, 0 INSS, 0 IRRF, 0 IPI, 0 ICMS,"),
        QStringLiteral(" 0 PERCENTUAL_DESCONTO, 0 VALOR_IPI"),
        QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA_DESCONTO D"),
        QStringLiteral(" WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA"),
        QStringLiteral(" UNION ALL "),
        QStringLiteral("SELECT 'T' TIPO,"),
        QStringLiteral(" DECODE(T.DATA_VENCIMENTO, NULL, 'C/APRES', TO_CHAR(T.DATA_VENCIMENTO, 'DD/MM/YYYY')) DESCRICAO,"),
        QStringLiteral(" 0 QUANTIDADE, NVL(T.VALOR,0) VALOR_UNITARIO, 0 VALOR_TOTAL, 0 INSS, 0 IRRF, 0 IPI, 0 ICMS,"),
        QStringLiteral(" 0 PERCENTUAL_DESCONTO, 0 VALOR_IPI"),
        QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA N, TALVO_FIN.TITULO_RECEBER T"),
        QStringLiteral(" WHERE N.SEQUENCIAL_NOTA_SAIDA = T.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND N.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA"),
    });
    q->ParamByName(QStringLiteral("SEQ_NOTA"))->SetValue(nota);
    q->Open();
    return q;
}

class NotaPluvessa {
public:
    // The file is closed before it is sent so that its lines are all written out, and the folder
    // object has to outlive the copy, since QTemporaryDir deletes the folder at the end of the
    // scope. The query stays open because marca reads the key from its current row. With no
    // invoice selected, an empty file still goes to the port and nothing is marked.
    void imprime()
    {
        QTemporaryDir pasta;
        if (!pasta.isValid())
            throw PrintError(QStringLiteral("Não foi possível criar a pasta temporária da nota."));
        const QString caminho = pasta.filePath(QStringLiteral("Nota.txt"));
        arquivo_.open(caminho);
        auto nota = abreNota();
        const bool temNota = !nota->Eof();
        if (temNota)
            escreve(*nota);
        arquivo_.close();
        sendFileToPort(caminho, QStringLiteral("PRN"));
        // Marked once the file has reached the port: a failed print leaves it to print again.
        if (temNota)
            marca(*nota);
    }

private:
    static QString de(const db::Query& q, const char* campo) { return q.FieldByName(QString::fromLatin1(campo))->AsString(); }
    static double num(const db::Query& q, const char* campo) { return q.FieldByName(QString::fromLatin1(campo))->AsFloat(); }

    void linha(const QString& t = QString()) { arquivo_.writeLine(t); }
    void salta(int n)
    {
        for (int i = 0; i < n; ++i)
            linha();
    }

    void escreve(const db::Query& nota)
    {
        // Cut by position from the digits: a number stored with its punctuation would
        // otherwise print scrambled.
        QString c;
        for (const QChar ch : de(nota, "CGC_CLIENTE"))
            if (ch.isDigit())
                c += ch;
        // For type J, 12345678000195 becomes 12.345.678/0001-95; otherwise 12345678909 becomes
        // 123.456.789-09. Parts past the end of a short number are empty, but the punctuation
        // stays.
        documento_ = de(nota, "TIPO_PESSOA") == u"J"
                         ? c.mid(0, 2) + u'.' + c.mid(2, 3) + u'.' + c.mid(5, 3) + u'/' + c.mid(8, 4) + u'-' + c.mid(12, 2)
                         : c.mid(0, 3) + u'.' + c.mid(3, 3) + u'.' + c.mid(6, 3) + u'-' + c.mid(9, 2);
        // Without form control the stored number is printed all the same.
        numero_ = num(nota, "NOTA_SAIDA");
        auto corpo = abreCorpo(nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value());
        cabecalho(nota, false);
        linhasFormulario_ = 21;
        for (; !corpo->Eof(); corpo->Next())
            linhaCorpo(nota, *corpo);
        rodape(nota);
    }

    // Each control code is a line of its own and so also feeds a row. The postcode starts after 56
    // characters on the first sheet (8 + 44 + 4), in line with the district and state below it,
    // and after 65 on a further one.
    void cabecalho(const db::Query& nota, bool continuacao)
    {
        linha(kEsc0);
        linha(kEsc2);
        linha(kEscG);
        linha(kEscDc2 + B(69) + R(F("#######0", numero_), 8));
        linha(kEscH);
        linha();
        linha(B(60) + L(de(nota, "CODIGO_NATUREZA_OPERACAO"), 7));
        linha(B(60) + de(nota, "DATA_EMISSAO"));
        salta(2);
        linha(B(8) + L(de(nota, "RAZAO_SOCIAL_CLIENTE"), 44) + B(continuacao ? 13 : 4) + de(nota, "CEP_CLIENTE"));
        linha(B(8) + L(de(nota, "ENDERECO_CLIENTE"), 35) + B(13) + L(de(nota, "BAIRRO_CLIENTE"), 17));
        linha(B(8) + L(de(nota, "CIDADE_CLIENTE"), 27) + B(21) + de(nota, "UF_CLIENTE"));
        linha(B(8) + L(documento_, 23) + B(24) + L(de(nota, "INSCRICAO_ESTADUAL_CLIENTE"), 16));
        salta(2);
    }

    void linhaCorpo(const db::Query& nota, const db::Query& c)
    {
        // Printed by the first row after a break, so a sheet that receives only the footer has no
        // such line. It counts in cheia_ but not in linhasFormulario_, where the increment that
        // follows the reset to 21 stands for it.
        if (transportou_ && total_ != 0) {
            linha(B(7) + QStringLiteral("DE TRANSPORTE") + B(40) + R(F("##,###,##0.00", total_), 12));
            transportou_ = false;
            ++cheia_;
        }
        ++cheia_;
        const QString tipo = de(c, "TIPO");
        if (tipo == u"I") {
            linha(B(1) + R(F("#,###,##0", num(c, "QUANTIDADE")), 8) + B(1) + L(de(c, "DESCRICAO"), 38) + B(1) +
                  R(F("##,###,##0.0000", num(c, "VALOR_UNITARIO")), 9) + B(2) + R(F("#,###,##0.00", num(c, "VALOR_TOTAL")), 10));
            // Only item rows add to the carried total; discounts and titles leave it unchanged.
            total_ += num(c, "VALOR_TOTAL");
        } else if (tipo == u"D") {
            linha(B(2) + L(de(c, "DESCRICAO") + QStringLiteral(" (") + R(F("##0.00", num(c, "VALOR_UNITARIO")) + u'%', 7) +
                               QStringLiteral(" )"),
                           40) +
                  B(16) + R(F("##,###,##0.00", num(c, "VALOR_TOTAL")), 12));
        } else {
            if (cabecalhoParcelas_) {
                linha(B(12) + QStringLiteral("VENCIMENTO(s):"));
                ++cheia_;
                ++linhasFormulario_;
                cabecalhoParcelas_ = false;
            }
            linha(B(13) + de(c, "DESCRICAO") + QStringLiteral("  -  ") + R(F("##,###,##0.00", num(c, "VALOR_UNITARIO")), 12));
        }
        // At or past the limit: a heading line may take the count past it. The total
        // carried is the invoice's so far, not the page's.
        if (cheia_ >= kPagina) {
            transportou_ = true;
            linha(kEscDc2 + B(5) + QStringLiteral("A TRANSPORTAR") + B(40) + R(F("##,###,##0.00", total_), 12));
            // No form feed is sent: blank lines alone bring the paper to where the next header is
            // written.
            salta(7);
            cabecalho(nota, true);
            linhasFormulario_ = 21;
            cheia_ = 0;
        }
        ++linhasFormulario_;
    }

    // Two paddings place the footer. After five rows the count is 26, so nine blank lines take it
    // to 35. Three text lines follow, yet the count rises by six, to 41, which leaves three blank
    // lines for the second loop.
    void rodape(const db::Query& nota)
    {
        while (linhasFormulario_ <= 34) {
            linha();
            ++linhasFormulario_;
        }
        const QString obs = frame::JuntaLinhas(de(nota, "OBSERVACAO_NOTA"));
        const QString total = R(F("#,###,##0.00", num(nota, "VALOR_TOTAL")), 12);
        // The observation takes three lines of 55 characters, the total closing the third; text
        // past character 165 is left out. Without an observation two blank lines keep the total on
        // that same third line.
        if (!obs.isEmpty()) {
            linha(B(1) + obs.left(55));
            linha(B(1) + L(obs.mid(55, 55), 55));
            linha(B(1) + L(obs.mid(110, 55), 55) + B(1) + total);
        } else {
            salta(2);
            linha(B(58) + total);
        }
        linhasFormulario_ += 6;
        while (linhasFormulario_ <= 43) {
            linha();
            ++linhasFormulario_;
        }
    }

    // Without form control the series U and the number are stored as well, the number being the
    // one escreve read from this invoice. A missing setting counts as no control.
    void marca(const db::Query& nota)
    {
        const QVariant controla = frame::ValorConfiguracao(QStringLiteral("controla_formulario"));
        const bool controlado = !controla.isNull() && controla.toDouble() == 1;
        auto q = ConsultaPropria(controlado ? QStringList{QStringLiteral("UPDATE TALVO_MAT.NOTA_SAIDA "),
                                                          QStringLiteral("   SET SITUACAO = 'I' "),
                                                          QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial ")}
                                            : QStringList{QStringLiteral("UPDATE TALVO_MAT.NOTA_SAIDA "),
                                                          QStringLiteral("   SET SITUACAO = 'I' ,"),
                                                          QStringLiteral("       SERIE = 'U' ,"),
                                                          QStringLiteral("       NOTA_SAIDA = :nota"),
                                                          QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial ")});
        q->ParamByName(QStringLiteral("sequencial"))->SetValue(nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->Value());
        if (!controlado)
            q->ParamByName(QStringLiteral("nota"))->SetAsFloat(numero_);
        q->ExecSQL();
    }

    TextPrintFile arquivo_{CodePage::Windows1252, QByteArrayLiteral("\r\n")};
    QString documento_;
    double numero_ = 0, total_ = 0;
    int cheia_ = 0, linhasFormulario_ = 0;
    bool transportou_ = false, cabecalhoParcelas_ = true;
};

} // namespace

void ImprimeNotaAvulsaPluvessa(void* /*owner*/, void* /*printer*/)
{
    NotaPluvessa().imprime();
}

} // namespace talvo::layouts
