// Bank slips, bills and taxes and Pix keys typed on the modality editor, and the
// supplier's register updated from a modality. Codes worked by hand from the FEBRABAN
// rules: slip 237, factor 1000, R$ 150,00; bills with value 1,50.

#include "finance/payables/CodigoBarrasModalidade.h"
#include "finance/payables/PaginaModalidadeBancos.h"
#include "tests/finance/payables/PayablesFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace talvo::finance::payables;

namespace {

// Positions count from 1: bank 237, currency digit 9, general check digit 6 at 5, factor 1000 at 6
// to 9, value in cents at 10 to 19 and a 25-digit free field from 20 to 44. The 6 comes from
// modulus 11 over the other 43 digits, with weights 2 to 9 from the right: the sum is 665, the
// remainder 5, and 11 - 5 = 6. Changing a digit here means working this digit out again, and the
// line below with it.
const QString kCodigo = QStringLiteral("23796100000000150001234567890123456789012345");
// The same slip in typed order. The free field is split 5, 10 and 10 over three fields whose own
// check digits sit at 10, 21 and 32; the general digit follows at 33, then a fifth field of 14
// digits, factor (34 to 37) and value (38 to 47). The cases below cut and alter the line at these
// positions.
const QString kLinha = QStringLiteral("23791234546789012345767890123457610000000015000");

// Spoils one digit, counted from 1. Adding one modulo 10 gives a different digit (9 turns into 0)
// and keeps the length, so a refusal has to come from the check digits. The text comes in by
// value, which leaves the shared constants unchanged. The position must lie within the text.
QString troca(QString s, int posicao1)
{
    QChar& c = s[posicao1 - 1];
    c = QChar(u'0' + (c.digitValue() + 1) % 10);
    return s;
}

} // namespace

// Bank and layout name together choose the box. For 237 the name CNAB 240 leads to
// edtCodBarBradesco with three codes, while an empty name or CNAB 400 leads to ed_Codigo_Barra
// with 31 alone. A bank without a box, such as 104, gives an empty optional.
TEST(CodigoBarrasBoleto, CodeBoxOfEachPayingBank)
{
    struct Caso {
        int banco;
        const char* leiaute;
        const char* caixa;
        const char* escolha;
        QStringList codigos;
        const char* caixaBanco;
    };
    for (const Caso& c : {Caso{1, "", "edtCodBarBB", "rgTipoLayoutBB", {"30", "31"}, ""},
                          Caso{33, "", "edtCodBarSantander", "rgTipoLayoutSantander", {"11", "30", "31"}, ""},
                          Caso{237, "CNAB 240", "edtCodBarBradesco", "rgTipoLayoutBradesco", {"19", "30", "31"}, ""},
                          Caso{237, "", "ed_Codigo_Barra", "rg_Linha_Barra", {"31"}, ""},
                          Caso{237, "CNAB 400", "ed_Codigo_Barra", "rg_Linha_Barra", {"31"}, ""},
                          Caso{399, "", "edtCodBarHSBC", "rgTipoLayoutHSBC", {"31"}, ""},
                          Caso{422, "", "edtSafraCodBarraTT", "rgpSafraTipoLayout", {"CAB", "COB"}, "edtSafraBancoFornecedorTT"},
                          Caso{745, "", "edtCodBarCtb", "rgTipoLayoutCtb", {"081"}, ""},
                          Caso{756, "", "EdtCodBarraSicoob", "RdGTipoLayoutSicoob", {"30", "31"}, "DBEdtCodBancoFornSicoob"}}) {
        SCOPED_TRACE(c.banco);
        const auto cx = CaixaCodigoDoBanco(c.banco, QString::fromLatin1(c.leiaute));
        // Fatal on purpose: reading an empty optional in the lines below would be undefined
        // behaviour.
        ASSERT_TRUE(cx.has_value());
        EXPECT_EQ(cx->caixa, QString::fromLatin1(c.caixa));
        EXPECT_EQ(cx->escolha, QString::fromLatin1(c.escolha));
        EXPECT_EQ(cx->codigos, c.codigos);
        EXPECT_EQ(cx->caixaBanco, QString::fromLatin1(c.caixaBanco));
        EXPECT_EQ(cx->guardaCodigo, c.banco == 33);
    }
    EXPECT_FALSE(CaixaCodigoDoBanco(104, QString()).has_value());
    // The cases above name eight different boxes, so this count is what notices a change in the
    // rest of the table.
    EXPECT_EQ(CaixasCodigoBoleto().size(), 13u);
}

TEST(CodigoBarrasBoleto, ChecksOfLengthAndCheckDigits)
{
    const QString comprimentoLinha = QStringLiteral("Atenção! Quantidade de dígitos da Linha Digitável Incorreta!");
    const QString linhaErrada = QStringLiteral("Atenção! Linha Digitável Incorreta!\nDac´s da Linha Digitável não conferem!");
    const QString comprimentoCodigo = QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra Incorreta!");
    const QString codigoErrado =
        QStringLiteral("Atenção! Código de Barra Incorreto!\nDígito verificador do Código de Barras não confere!");
    struct Caso {
        QString texto;
        bool linha;
        QString esperado;
    };
    // A short fifth field is zero-filled on the left to 14 digits before the general digit is
    // checked. With 7000 the field 000 gives factor and value zero, a weighted sum of 620,
    // remainder 4 and digit 7, so 6000 fails. With 315000 the field is 15000: factor 0000, sum
    // 657, remainder 8, digit 3. The 33-digit line has an empty fifth field and keeps its 6 where
    // 7 is due. A 13-digit field is refused by length even when its digit fits.
    for (const Caso& c : {Caso{kCodigo, false, {}}, Caso{kLinha, true, {}},
                          Caso{troca(kCodigo, 5), false, codigoErrado},  // general check digit
                          Caso{troca(kCodigo, 30), false, codigoErrado}, // a digit it covers
                          Caso{kCodigo + u'1', false, comprimentoCodigo},
                          Caso{kCodigo.left(4), false, comprimentoCodigo},
                          Caso{troca(kLinha, 10), true, linhaErrada}, Caso{troca(kLinha, 21), true, linhaErrada},
                          Caso{troca(kLinha, 32), true, linhaErrada},
                          // the general check digit, and the value it covers (a cent more)
                          Caso{troca(kLinha, 33), true, linhaErrada}, Caso{troca(kLinha, 47), true, linhaErrada},
                          // a value digit left out: zero-filled, its due factor would
                          // read 0100; also with the general digit that code would check
                          Caso{kLinha.left(37) + kLinha.mid(38), true, comprimentoLinha},
                          Caso{kLinha.left(32) + QStringLiteral("71000000015000"), true, comprimentoLinha},
                          // a slip without a value ends its fifth field early ("000"),
                          // and with the general digit of that bar code it is whole
                          Caso{kLinha.left(32) + QStringLiteral("7000"), true, {}},
                          Caso{kLinha.left(32) + QStringLiteral("6000"), true, linhaErrada},
                          // without a due date, R$ 150,00 with its zeros on the left left out
                          Caso{kLinha.left(32) + QStringLiteral("315000"), true, {}},
                          Caso{kLinha.left(33), true, linhaErrada},
                          Caso{kLinha + u'0', true, comprimentoLinha},
                          // no general digit to check
                          Caso{kLinha.left(32), true, comprimentoLinha},
                          Caso{kLinha.left(31), true, comprimentoLinha},
                          // A line checked as a bar code and the reverse.
                          Caso{kLinha, false, comprimentoCodigo}}) {
        SCOPED_TRACE(c.texto.toStdString());
        EXPECT_EQ(VerificaCodigoBoleto(c.texto, c.linha), c.esperado);
    }
    // The conversion drops the three field check digits (47 - 3 = 44) and moves the general digit,
    // factor and value from the end of the line to positions 5 to 19, ahead of the free field.
    EXPECT_EQ(ConverteLinhaDigitavelCodigoBarras(kLinha), kCodigo);
    // what the Santander page stores of a line: the whole 44-digit code, the short fifth
    // field zero-filled on the left
    EXPECT_EQ(CodigoBarrasDaLinha(kLinha), kCodigo);
    EXPECT_EQ(CodigoBarrasDaLinha(kLinha.left(32) + QStringLiteral("315000")),
              QStringLiteral("23793000000000150001234567890123456789012345"));
}

TEST(CodigoBarrasBoleto, CutByTheLayoutOfTheType)
{
    // Each piece is a column, a start counted from 1 and a length. Order matters where a column
    // comes twice: NOSSO_NUMERO takes 1234 at 30 to 33, then 56 at 34 and 35. Pieces may overlap,
    // as these do with CAMPO_LIVRE.
    const std::vector<PecaLeiaute> pecas = {{"FATOR_VENCIMENTO", 6, 4},  {"VALOR_DOCUMENTO", 10, 10},
                                            {"CAMPO_LIVRE", 20, 5},      {"CAMPO_LIVRE", 25, 20},
                                            {"DIGITO_CODIGO_BARRA", 5, 1}, {"NOSSO_NUMERO", 30, 4},
                                            {"NOSSO_NUMERO", 34, 2}};
    const auto flutuante = [](const QString& c) { return c == QLatin1String("NOSSO_NUMERO"); };
    RegistroMapa r(QVariantMap{{"CAMPO_LIVRE", "VELHO"}, {"NOSSO_NUMERO", 12.5}, {"CARTEIRA", "09"}});
    EXPECT_EQ(CortaCodigoBoleto(r, kCodigo, pecas, flutuante), QString());
    EXPECT_EQ(r.texto("FATOR_VENCIMENTO"), "1000");
    // Positions 10 to 19 read 0000015000, an amount in cents: 15000 / 100 = 150.
    EXPECT_DOUBLE_EQ(r.numero("VALOR_DOCUMENTO"), 150.0);
    // Cleared first, then joined in order.
    EXPECT_EQ(r.texto("CAMPO_LIVRE"), "1234567890123456789012345");
    EXPECT_EQ(r.texto("DIGITO_CODIGO_BARRA"), "6");
    // A floating-point column's second piece follows its "0.##" text.
    EXPECT_EQ(r.texto("NOSSO_NUMERO"), "123456");
    EXPECT_EQ(r.texto("CARTEIRA"), "09") << "a column the layout does not name is kept";

    RegistroMapa f(QVariantMap{{"NOSSO_NUMERO", 3.0}});
    // The length needed comes from the pieces and not from the 44 digits of a full code: this
    // layout ends at position 10, so ten digits are enough. Position 8 gives 1, positions 9 and 10
    // give 50, joined to 150. Had the old 3 stayed, the text would read 3150.
    EXPECT_EQ(CortaCodigoBoleto(f, QStringLiteral("0000000150"), {{"VALOR_DOCUMENTO", 1, 10}, {"NOSSO_NUMERO", 8, 1}, {"NOSSO_NUMERO", 9, 2}}, flutuante),
              QString());
    EXPECT_DOUBLE_EQ(f.numero("VALOR_DOCUMENTO"), 1.5);
    EXPECT_EQ(f.texto("NOSSO_NUMERO"), "150");

    RegistroMapa curto(QVariantMap{{"CAMPO_LIVRE", "VELHO"}});
    // The farthest piece ends at 25 + 20 - 1 = 44, beyond the 40 digits given. The check comes
    // before any column is cleared, so a refused code leaves the row as it was.
    EXPECT_EQ(CortaCodigoBoleto(curto, kCodigo.left(40), pecas, flutuante),
              "Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!\n"
              "Existem campos parametrizados que vão até a posição 44 e o código de barras informado possui apenas 40 "
              "posições.");
    EXPECT_EQ(curto.texto("CAMPO_LIVRE"), "VELHO");

    RegistroMapa vazio(QVariantMap{{"CAMPO_LIVRE", "VELHO"}});
    // An empty layout counts as success and clears nothing.
    EXPECT_EQ(CortaCodigoBoleto(vazio, kCodigo, {}, flutuante), QString());
    EXPECT_EQ(vazio.texto("CAMPO_LIVRE"), "VELHO");

    RegistroMapa letra;
    // AB cannot be read as a value. Pieces are written in order with no rollback, so CARTEIRA
    // already holds 12 when the exception leaves; a caller that catches it has a partly changed
    // row.
    EXPECT_THROW(CortaCodigoBoleto(letra, QStringLiteral("12AB"), {{"CARTEIRA", 1, 2}, {"VALOR_DOCUMENTO", 3, 2}}, flutuante),
                 std::invalid_argument);
    EXPECT_EQ(letra.texto("CARTEIRA"), "12");
}

// The code holds segment, identifier and general check digit at positions 2, 3 and 4, then 11
// digits of value in cents: 00000000150 is 1.50. A typed block is 11 digits of the code plus a
// check digit of its own. For 82610000000, modulus 10 doubles every other digit from the right: 1
// stays, 6 gives 12 and so 3, 2 stays, 8 gives 16 and so 7. The sum is 13, and 7 more reach 20.
TEST(CodigoBarrasArrecadacao, DecodeOfCollectionCodes)
{
    // Lower bound for a due date read from the code: the third case carries 20240131, one day
    // earlier, and ends with an invalid date.
    const QDate emissao(2024, 2, 1);
    struct Caso {
        QString codigo;
        QStringList blocos;
        QDate vencimento;
    };
    for (const Caso& c :
         {// Modulus 10 (identifier 6), segment 2: due date at 20.
          Caso{"82610000000015012342024031512345678901234567",
               {"826100000007", "015012342026", "403151234560", "789012345672"}, QDate(2024, 3, 15)},
          // Modulus 11 (identifier 8), segment 6: due date at 24.
          Caso{"86870000000015012345678202403151234567890123",
               {"868700000003", "015012345677", "820240315125", "345678901235"}, QDate(2024, 3, 15)},
          // Due before the emission: left out.
          Caso{"82630000000015012342024013112345678901234567",
               {"826300000005", "015012342026", "401311234561", "789012345672"}, QDate()}}) {
        SCOPED_TRACE(c.codigo.toStdString());
        TCodBarFEBRABAN cb;
        EXPECT_EQ(DecompoeCodigoBarrasArrecadacao(c.codigo, emissao, cb), QString());
        EXPECT_EQ(QStringList({cb.linhaDigitavelBloco1, cb.linhaDigitavelBloco2, cb.linhaDigitavelBloco3,
                               cb.linhaDigitavelBloco4}),
                  c.blocos);
        EXPECT_EQ(cb.DataVencimento, c.vencimento);
        EXPECT_DOUBLE_EQ(cb.Valor, 1.5);
        EXPECT_EQ(cb.codigoBarra, c.codigo);
        EXPECT_EQ(CodigoBarrasTemVencimento(c.codigo, emissao), c.vencimento.isValid());
    }
    TCodBarFEBRABAN cb;
    EXPECT_EQ(DecompoeCodigoBarrasArrecadacao(troca("82610000000015012342024031512345678901234567", 4), emissao, cb),
              "Atenção! Dígito Verificador não confere!");
    // Position 40 holds a 9 that becomes 0, a digit covered by the general one under modulus 11.
    // The refusal before it alters the general digit itself, under modulus 10.
    EXPECT_EQ(DecompoeCodigoBarrasArrecadacao(troca("86870000000015012345678202403151234567890123", 40), emissao, cb),
              "Atenção! Dígito Verificador não confere!");
    EXPECT_EQ(DecompoeCodigoBarrasArrecadacao("826100000000150123420240315123456789012345670", emissao, cb),
              "Atenção! Quantidade de dígitos do Código de Barra Incorreta!");
    EXPECT_EQ(cb.codigoBarra, QString()) << "a refusal leaves the result empty";

    RegistroMapa r(QVariantMap{{"DATA_VENCIMENTO_BOLETO", QDate(2024, 5, 5)}});
    DecompoeCodigoBarrasArrecadacao("82630000000015012342024013112345678901234567", emissao, cb);
    // The last argument decides whether the amount also goes to VALOR_DOCUMENTO; VALOR receives it
    // either way. The line stored is the four blocks joined, 48 digits with their check digits.
    GravaCodigoArrecadacao(r, cb, false);
    EXPECT_EQ(r.valor("DATA_VENCIMENTO_BOLETO").toDate(), QDate(2024, 5, 5)) << "no due date keeps the typed one";
    EXPECT_EQ(r.texto("LINHA_DIGITAVEL_BOLETO"), "826300000005015012342026401311234561789012345672");
    EXPECT_DOUBLE_EQ(r.numero("VALOR"), 1.5);
    EXPECT_TRUE(r.vazio("VALOR_DOCUMENTO"));
    GravaCodigoArrecadacao(r, cb, true);
    EXPECT_DOUBLE_EQ(r.numero("VALOR_DOCUMENTO"), 1.5);
}

// The check looks at the block at indice, counted from 0, and at the others too: a good second
// block is still refused while block 1 holds just 8261. Once all four blocks are filled, the
// result carries the 44-digit code, which is the blocks without their last digits. This does not
// depend on leaving the last block, as the case with indice 2 shows.
TEST(CodigoBarrasArrecadacao, BlocksOfTheTypedLine)
{
    using F = VerificacaoBloco::Foco;
    const std::array<QString, 4> certos = {"826100000007", "015012342026", "403151234560", "789012345672"};
    const QString doze = QStringLiteral("Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.");
    const QString primeiro =
        QStringLiteral("Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.");
    const QString digito = QStringLiteral("Atenção! Dígito Verificardo não confere!");
    struct Caso {
        std::array<QString, 4> blocos;
        int indice;
        bool sofisa;
        QString mensagem;
        F foco;
        QString codigo;
    };
    const auto com = [&](int i, const QString& b) {
        auto r = certos;
        r[size_t(i)] = b;
        return r;
    };
    // The sofisa flag changes where the focus goes and not the message: CodigoBarras instead of
    // Bloco for an incomplete block 1, and Bloco1 instead of Bloco for a wrong check digit.
    for (const Caso& c : {
             Caso{certos, 3, false, {}, F::Nenhum, "82610000000015012342024031512345678901234567"},
             Caso{com(2, ""), 1, false, {}, F::Nenhum, {}}, // not complete yet
             Caso{com(1, ""), 1, false, {}, F::Nenhum, {}},  // an empty block: nothing
             Caso{com(1, "01501234202"), 1, false, doze, F::Bloco, {}},
             Caso{com(0, "8261"), 1, false, primeiro, F::Bloco, {}},
             Caso{com(0, "8261"), 1, true, primeiro, F::CodigoBarras, {}},
             Caso{com(3, "789012345673"), 3, false, digito, F::Bloco, {}},
             Caso{com(3, "789012345673"), 3, true, digito, F::Bloco1, {}},
             // Modulus 11 by block 1's third digit.
             Caso{{"868700000003", "015012345677", "820240315125", "345678901235"}, 2, false, {}, F::Nenhum,
                  "86870000000015012345678202403151234567890123"},
         }) {
        SCOPED_TRACE(c.indice);
        const VerificacaoBloco v = VerificaBlocoLinhaDigitavel(c.blocos, c.indice, c.sofisa);
        EXPECT_EQ(v.mensagem, c.mensagem);
        EXPECT_EQ(v.foco, c.foco);
        // erro is set for a wrong check digit alone. The other two messages leave it false, so it
        // does not tell whether there is a message.
        EXPECT_EQ(v.erro, c.mensagem == digito);
        EXPECT_EQ(v.codigoBarras, c.codigo);
    }
}

TEST(ChavePix, TypingAndExitChecks)
{
    QString t;
    // For type 01 the first digit typed on an empty text brings the country code along: +551, then
    // +5511, then +55119. It is added once, and also when the text already has digits without it.
    for (QChar k : {u'1', u'1', u'9'})
        t = *TeclaChavePix("01", t, k);
    EXPECT_EQ(t, "+55119");
    EXPECT_EQ(*TeclaChavePix("01", "1", u'1'), "+5511");
    EXPECT_FALSE(TeclaChavePix("01", "+55", u'a').has_value());
    EXPECT_FALSE(TeclaChavePix("03", "123", u'.').has_value());
    EXPECT_EQ(*TeclaChavePix("03", "1", u'2'), "12") << "no country code for CPF/CNPJ";
    EXPECT_EQ(*TeclaChavePix("02", "a", u'@'), "a@");
    // Character 8 is the backspace: it is accepted although it is no digit, and takes off the last
    // character.
    EXPECT_EQ(*TeclaChavePix("01", "+551", QChar(8)), "+55");

    struct Caso {
        const char* tipo;
        int tamanho;
    };
    // For type 01, +55 and eleven digits make 3 + 11 = 14; for type 03 the longest key is a CNPJ
    // of 14 digits. An empty type gets the same 40 as 04 and 05.
    for (const Caso& c : {Caso{"01", 14}, Caso{"02", 77}, Caso{"03", 14}, Caso{"04", 40}, Caso{"05", 40}, Caso{"", 40}})
        EXPECT_EQ(TamanhoChavePix(QString::fromLatin1(c.tipo)), c.tamanho) << c.tipo;

    struct Verifica {
        const char* tipo;
        QString chave, mensagem, depois;
    };
    for (const Verifica& v : {
             Verifica{"02", "fulano@mail.com", {}, "FULANO@MAIL.COM"},
             Verifica{"02", "fulano.mail.com", "O padrão do Tipo Chave E-mail está incorreto\nFavor verificar.",
                      "fulano.mail.com"},
             Verifica{"03", "12345678901", {}, "12345678901"},
             Verifica{"03", "12345678901234", {}, "12345678901234"},
             Verifica{"03", "123456789012", "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\nFavor verificar.",
                      "123456789012"},
             Verifica{"04", "abc-def", {}, "ABC-DEF"},
             Verifica{"02", "", {}, ""},
             Verifica{"03", " ", {}, " "},
         }) {
        // A copy, because the check rewrites the key in place: accepted keys of types 02 and 04
        // come back in upper case, a refused one comes back as typed. Empty and blank keys pass
        // without a message.
        QString chave = v.chave;
        EXPECT_EQ(VerificaChavePix(QString::fromLatin1(v.tipo), chave), v.mensagem) << v.tipo;
        EXPECT_EQ(chave, v.depois);
    }
}

namespace talvo::test {

class AtualizaFornecedorTest : public PayablesFixture {
protected:
    // Returns the columns in the order of the name list below, and the tests read them by index: 0
    // and 1 are the Pix type and key, 2 the bank, 3 and 4 the agency, 5 and 6 the account. A
    // column added in the middle would shift them.
    QVariantList fornecedor(int codigo)
    {
        db::Query q;
        q.SetDatabase(db.get());
        q.SQL().setLines({QStringLiteral("SELECT tipo_chave, chave_pix, codigo_banco, codigo_agencia, digito_agencia, "
                                         "conta_corrente_fornecedor, digito_conta_corrente FROM talvo_mat.fornecedor "
                                         "WHERE codigo_fornecedor = %1")
                              .arg(codigo)});
        q.Open();
        QVariantList r;
        for (const char* c : {"tipo_chave", "chave_pix", "codigo_banco", "codigo_agencia", "digito_agencia",
                              "conta_corrente_fornecedor", "digito_conta_corrente"})
            r << q.FieldByName(QString::fromLatin1(c))->Value();
        return r;
    }
};

TEST_F(AtualizaFornecedorTest, PixOrAccountByBankAndForm)
{
    const QVariantMap base{{"TIPO_CHAVE", "02"},
                           {"CHAVE_PIX", "fazenda@boa.com"},
                           {"CODIGO_BANCO_FORNECEDOR", 1},
                           {"CODIGO_AGENCIA_FORNECEDOR", "0012"},
                           {"DIGITO_AGENCIA_FORNECEDOR", "X"},
                           {"CONTA_CORRENTE_FORNECEDOR", "000123-4"},
                           {"DIGITO_CONTA_FORNECEDOR", "0"}};
    struct Caso {
        int banco;
        const char* forma;
        bool pix;
    };
    // Both the paying bank and the form must fit for the Pix path: 341 with 45 copies the key,
    // while 341 with 41, or bank 1 with 45, copies the account. The bank that counts is the
    // modality's, not the favoured one, which is 1 throughout.
    for (const Caso& c : {Caso{341, "45", true}, Caso{237, "47", true}, Caso{41, "45", true}, Caso{637, "47", true},
                          Caso{1, "45", false}, Caso{341, "41", false}, Caso{33, "47", false}}) {
        SCOPED_TRACE(c.banco);
        // Without a WHERE, so that each case starts with every supplier at bank 999. That marker
        // shows afterwards which rows and columns were left alone.
        exec("UPDATE talvo_mat.fornecedor SET tipo_chave = NULL, chave_pix = NULL, codigo_banco = 999, "
             "codigo_agencia = NULL, digito_agencia = NULL, conta_corrente_fornecedor = NULL, "
             "digito_conta_corrente = NULL");
        QVariantMap campos = base;
        campos["CODIGO_BANCO_MODALIDADE"] = c.banco;
        campos["MODALIDADE_PAGAMENTO"] = QString::fromLatin1(c.forma);
        finance::payables::RegistroMapa r(campos);
        const auto a = AtualizaFornecedorModalidade(*db, r, 10);
        EXPECT_EQ(a.pix, c.pix);
        EXPECT_EQ(a.linhas, 1);
        const QVariantList f = fornecedor(10);
        if (c.pix) {
            EXPECT_EQ(f[0].toString(), "02");
            EXPECT_EQ(f[1].toString(), "FAZENDA@BOA.COM");
            EXPECT_EQ(f[2].toInt(), 999) << "bank data left alone";
            EXPECT_EQ(r.texto("CHAVE_PIX"), "FAZENDA@BOA.COM");
            EXPECT_EQ(MensagemAtualizacaoFornecedor(a), QString());
        } else {
            EXPECT_TRUE(f[0].isNull());
            EXPECT_EQ(f[2].toInt(), 1);
            EXPECT_EQ(f[3].toString(), "0012") << "leading zeros kept";
            EXPECT_EQ(f[4].toString(), "X");
            EXPECT_EQ(f[5].toString(), "000123-4");
            EXPECT_EQ(f[6].toString(), "0");
            EXPECT_EQ(MensagemAtualizacaoFornecedor(a), "Dados atualizados!");
        }
        EXPECT_EQ(fornecedor(12)[2].toInt(), 999) << "another supplier untouched";
    }

    finance::payables::RegistroMapa ninguem(base);
    // An unknown supplier raises no error; zero rows updated is what selects the other message.
    const auto a = AtualizaFornecedorModalidade(*db, ninguem, 777);
    EXPECT_EQ(a.linhas, 0);
    EXPECT_EQ(MensagemAtualizacaoFornecedor(a), "Fornecedor não localizado! Nenhum dado foi atualizado.");

    QVariantMap errada = base;
    errada["CODIGO_BANCO_MODALIDADE"] = 237;
    errada["MODALIDADE_PAGAMENTO"] = "45";
    errada["CHAVE_PIX"] = "sem-arroba";
    finance::payables::RegistroMapa r(errada);
    try {
        AtualizaFornecedorModalidade(*db, r, 10);
        ADD_FAILURE() << "a malformed key was copied";
    } catch (const finance::payables::RecusaChavePix& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), "O padrão do Tipo Chave E-mail está incorreto\nFavor verificar.");
    }
    // The last case of the loop reset the key to NULL and took the account path, so NULL here
    // shows that the refusal came before the update. Ending the loop with a Pix case would break
    // this check.
    EXPECT_TRUE(fornecedor(10)[1].isNull());
}

} // namespace talvo::test
