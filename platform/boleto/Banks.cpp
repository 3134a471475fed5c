#include "platform/boleto/Banks.h"

#include "platform/boleto/BoletoError.h"
#include "platform/boleto/Checks.h"
#include "platform/boleto/Titulo.h"

namespace talvo::boleto {

namespace {

// Agency and account the slip uses: the correspondent's when the title has one.
struct Account {
    QString agency, agencyDigit, account, accountDigit;
    QString agencyField, accountField;
};

bool hasCorrespondent(const TgbTitulo& t)
{
    const QString c = digitsOf(t.Cedente.ContaBancaria.BancoCorrespondente);
    return !c.isEmpty() && layoutBank(c) != layoutBank(t.Cedente.ContaBancaria.Banco.Codigo);
}

Account accountOf(const TgbTitulo& t)
{
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    if (hasCorrespondent(t) && !c.CodigoAgenciaCorrespondente.trimmed().isEmpty())
        return {c.CodigoAgenciaCorrespondente, c.DigitoAgenciaCorrespondente, c.NumeroContaCorrespondente,
                c.DigitoContaCorrespondente, QStringLiteral("CodigoAgenciaCorrespondente"),
                QStringLiteral("NumeroContaCorrespondente")};
    return {c.CodigoAgencia, c.DigitoAgencia, c.NumeroConta, c.DigitoConta, QStringLiteral("CodigoAgencia"),
            QStringLiteral("NumeroConta")};
}

// A numeric property fitted to its place in the free field.
class Fitter {
public:
    explicit Fitter(QString bank) : bank_(std::move(bank)) {}

    QString operator()(const QString& value, int width, const QString& field, bool required = true) const
    {
        const QString trimmed = value.trimmed();
        // A wallet's print code may carry letters ("CS-46"); its digits go to the bar code.
        const bool wallet = field == QLatin1String("Carteira");
        for (QChar c : trimmed)
            if (c.isLetter() && !wallet)
                throw BoletoError(field, QStringLiteral("%1 \"%2\" inválido: use apenas dígitos.").arg(field, trimmed));
        QString digits = digitsOf(trimmed);
        if (digits.isEmpty() && required)
            throw BoletoError(field, QStringLiteral("%1 não informado: o banco %2 precisa dele no boleto.").arg(field, bank_));
        // Leading zeros beyond the width do not count.
        while (digits.size() > width && digits.startsWith(QLatin1Char('0')))
            digits.remove(0, 1);
        if (digits.size() > width)
            throw BoletoError(field, QStringLiteral("%1 \"%2\" longo demais: o banco %3 aceita no máximo %4 dígitos.")
                                         .arg(field, trimmed, bank_)
                                         .arg(width));
        return zeroFill(digits, width);
    }

private:
    QString bank_;
};

QString num(int n)
{
    return QString::number(n);
}

// Remainder-based modulo 11 used by several banks: 0 and 1 give 0, else 11 - r.
int mod11Zero(const QString& digits, int lastWeight = 9)
{
    const int r = weightedSum(digits, 2, lastWeight) % 11;
    return r <= 1 ? 0 : 11 - r;
}

QString withDigit(const QString& number, const QString& digit)
{
    return digit.trimmed().isEmpty() ? number : number + QLatin1Char('-') + digit.trimmed();
}

// ---- Banco do Brasil: convenant of 4, 6 or 7 digits.
int bbOurNumberSize(const QString& convenant)
{
    return convenant.size() <= 4 ? 7 : convenant.size() <= 6 ? 5 : 10;
}

QString bbConvenant(const TgbTitulo& t)
{
    const bool given = !t.Cedente.CodigoConvenio.trimmed().isEmpty();
    QString digits = digitsOf(given ? t.Cedente.CodigoConvenio : t.Cedente.CodigoCedente);
    // The beneficiary code comes zero-filled to nine places, so only its value tells a
    // convenant of 4 (up to 9999), 6 (up to 999999) or 7 digits apart.
    const int keep = given ? 7 : 1;
    while (digits.size() > keep && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    if (!given && digits == QLatin1String("0"))
        digits.clear();
    return digits;
}

// Weights 9 down to 2 from the right; the remainder is the digit, 10 is "X".
QString bbDigit(const QString& digits)
{
    const int r = weightedSum(digits, 9, 2) % 11;
    return r == 10 ? QStringLiteral("X") : num(r);
}

BankCodes bancoDoBrasil(const TgbTitulo& t, const Fitter& fit)
{
    const QString convenant = bbConvenant(t);
    if (convenant.isEmpty())
        throw BoletoError(QStringLiteral("CodigoConvenio"),
                          QStringLiteral("CodigoConvenio não informado: o banco 001 precisa dele no boleto."));
    if (convenant.size() > 7)
        throw BoletoError(QStringLiteral("CodigoConvenio"),
                          QStringLiteral("CodigoConvenio \"%1\" longo demais: o banco 001 aceita no máximo 7 dígitos.")
                              .arg(convenant));
    const QString wallet = fit(t.Carteira, 2, QStringLiteral("Carteira"));
    const Account a = accountOf(t);
    BankCodes codes;
    if (convenant.size() == 7) {
        const QString nn = fit(t.NossoNumero, 10, QStringLiteral("NossoNumero"));
        codes.freeField = QStringLiteral("000000") + convenant + nn + wallet;
        codes.ourNumber = convenant + nn;
    } else {
        const int width = convenant.size() <= 4 ? 4 : 6;
        const QString conv = zeroFill(convenant, width);
        const QString nn = fit(t.NossoNumero, 11 - width, QStringLiteral("NossoNumero"));
        const QString agency = fit(a.agency, 4, a.agencyField);
        const QString account = fit(a.account, 8, a.accountField);
        codes.freeField = conv + nn + agency + account + wallet;
        codes.ourNumber = conv + nn + QLatin1Char('-') + bbDigit(conv + nn);
    }
    codes.agencyCode = withDigit(a.agency.trimmed(), a.agencyDigit) + QStringLiteral(" / ")
                       + withDigit(a.account.trimmed(), a.accountDigit);
    return codes;
}

// ---- Santander: beneficiary code of 7 digits, our number of 12 plus digit.
BankCodes santander(const TgbTitulo& t, const Fitter& fit)
{
    const QString code = fit(t.Cedente.CodigoCedente, 7, QStringLiteral("CodigoCedente"));
    const QString nn = fit(t.NossoNumero, 12, QStringLiteral("NossoNumero"));
    const QString wallet = fit(t.Carteira, 3, QStringLiteral("Carteira"));
    const int dv = mod11Zero(nn);
    const Account a = accountOf(t);
    return {QString(), QLatin1Char('9') + code + nn + num(dv) + QLatin1Char('0') + wallet,
            nn + QLatin1Char('-') + num(dv), withDigit(a.agency.trimmed(), a.agencyDigit) + QStringLiteral(" / ") + code};
}

// ---- Caixa (SIGCB): beneficiary code and digit, our number of 17 (modality, issuer, 15).
int caixaDigit(const QString& digits)
{
    const int dv = 11 - weightedSum(digits) % 11;
    return dv > 9 ? 0 : dv;
}

BankCodes caixa(const TgbTitulo& t, const Fitter& fit)
{
    QString code;
    if (t.Cedente.Cedente7posicoes) {
        code = fit(t.Cedente.CodigoCedente, 7, QStringLiteral("CodigoCedente"));
    } else {
        const QString six = fit(t.Cedente.CodigoCedente, 6, QStringLiteral("CodigoCedente"));
        const QString given = digitsOf(t.Cedente.DigitoCodigoCedente);
        code = six + (given.isEmpty() ? num(caixaDigit(six)) : given.right(1));
    }
    const QString nn = fit(t.NossoNumero, 15, QStringLiteral("NossoNumero"));
    const QChar modality = t.CobrancaRegistrada == 1 ? QLatin1Char('1') : QLatin1Char('2');
    const QString free24 = code + nn.mid(0, 3) + modality + nn.mid(3, 3) + QLatin1Char('4') + nn.mid(6, 9);
    const QString nn17 = QString(modality) + QLatin1Char('4') + nn;
    const Account a = accountOf(t);
    return {QString(), free24 + num(caixaDigit(free24)), nn17 + QLatin1Char('-') + num(caixaDigit(nn17)),
            a.agency.trimmed() + QStringLiteral(" / ") + code.left(code.size() - 1) + QLatin1Char('-') + code.right(1)};
}

// ---- Bradesco (and the banks laid out as it): agency, wallet, our number, account.
BankCodes bradesco(const TgbTitulo& t, const Fitter& fit)
{
    const Account a = accountOf(t);
    const QString agency = fit(a.agency, 4, a.agencyField);
    const QString wallet = fit(t.Carteira, 2, QStringLiteral("Carteira"));
    const QString nn = fit(t.NossoNumero, 11, QStringLiteral("NossoNumero"));
    const QString account = fit(a.account, 7, a.accountField);
    const int r = weightedSum(wallet + nn, 2, 7) % 11;
    const QString dv = r == 0 ? QStringLiteral("0") : r == 1 ? QStringLiteral("P") : num(11 - r);
    return {QString(), agency + wallet + nn + account + QLatin1Char('0'), wallet + QLatin1Char('/') + nn + QLatin1Char('-') + dv,
            withDigit(a.agency.trimmed(), a.agencyDigit) + QStringLiteral(" / ") + withDigit(a.account.trimmed(), a.accountDigit)};
}

// ---- Itaú: wallet, our number and its DAC, agency, account and its DAC, "000".
BankCodes itau(const TgbTitulo& t, const Fitter& fit)
{
    const Account a = accountOf(t);
    const QString wallet = fit(t.Carteira, 3, QStringLiteral("Carteira"));
    const QString nn = fit(t.NossoNumero, 8, QStringLiteral("NossoNumero"));
    const QString agency = fit(a.agency, 4, a.agencyField);
    const QString account = fit(a.account, 5, a.accountField);
    static const QStringList walletOnly = {QStringLiteral("126"), QStringLiteral("131"), QStringLiteral("146"),
                                           QStringLiteral("150"), QStringLiteral("168")};
    const int dacNN = modulo10(walletOnly.contains(wallet) ? wallet + nn : agency + account + wallet + nn);
    const int dacAccount = modulo10(agency + account);
    return {QString(), wallet + nn + num(dacNN) + agency + account + num(dacAccount) + QStringLiteral("000"),
            wallet + QLatin1Char('/') + nn + QLatin1Char('-') + num(dacNN),
            agency + QStringLiteral(" / ") + account + QLatin1Char('-') + num(dacAccount)};
}

// ---- HSBC: CNR (unregistered) and CSB (registered).
bool hsbcCnr(const TgbTitulo& t)
{
    const QString wallet = t.Carteira.trimmed().toUpper();
    if (wallet == QLatin1String("CNR"))
        return true;
    if (wallet == QLatin1String("CSB"))
        return false;
    return t.CobrancaRegistrada != 1;
}

BankCodes hsbc(const TgbTitulo& t, const Fitter& fit)
{
    if (!hsbcCnr(t)) {
        const Account a = accountOf(t);
        const QString nn = fit(t.NossoNumero, 10, QStringLiteral("NossoNumero"));
        const int dv = mod11Zero(nn, 7);
        const QString agency = fit(a.agency, 4, a.agencyField);
        const QString account = fit(a.account, 7, a.accountField);
        return {QString(), nn + num(dv) + agency + account + QStringLiteral("001"), nn + QLatin1Char('-') + num(dv),
                agency + QStringLiteral(" / ") + withDigit(account, a.accountDigit)};
    }
    const QString code = fit(t.Cedente.CodigoCedente, 7, QStringLiteral("CodigoCedente"));
    const QString nn = fit(t.NossoNumero, 13, QStringLiteral("NossoNumero"));
    const bool dated = t.TipoIdentificadorBoleto != 5;
    QString julian = QStringLiteral("0000");
    if (dated) {
        if (!t.DataJuliana.trimmed().isEmpty())
            julian = fit(t.DataJuliana, 4, QStringLiteral("DataJuliana"));
        else if (t.DataVencimento.isValid())
            julian = zeroFill(num(t.DataVencimento.dayOfYear()), 3) + num(t.DataVencimento.year() % 10);
        else
            throw BoletoError(QStringLiteral("DataVencimento"),
                              QStringLiteral("DataVencimento não informada: o banco 399 (CNR) precisa dela no boleto."));
    }
    // The printed number: document, its digit, the identifier and a second digit over
    // the sum of that number, the beneficiary code and the due date (ddmmyy).
    const int dv1 = mod11Zero(nn);
    const QString withType = nn + num(dv1) + (dated ? QLatin1Char('4') : QLatin1Char('5'));
    qint64 sum = withType.toLongLong() + code.toLongLong();
    if (dated && t.DataVencimento.isValid())
        sum += t.DataVencimento.toString(QStringLiteral("ddMMyy")).toLongLong();
    const int dv2 = mod11Zero(QString::number(sum));
    return {QString(), code + nn + julian + QLatin1Char('2'), withType + num(dv2), code};
}

// ---- Safra: "7", agency (5), account (9), our number (8) and digit, "2".
BankCodes safra(const TgbTitulo& t, const Fitter& fit)
{
    const Account a = accountOf(t);
    const QString agency = fit(a.agency.trimmed() + a.agencyDigit.trimmed(), 5, a.agencyField);
    const QString account = fit(a.account.trimmed() + a.accountDigit.trimmed(), 9, a.accountField);
    const QString nn = fit(t.NossoNumero, 8, QStringLiteral("NossoNumero"));
    const int r = weightedSum(nn) % 11;
    const int dv = r == 0 ? 1 : r == 1 ? 0 : 11 - r;
    return {QString(), QLatin1Char('7') + agency + account + nn + num(dv) + QLatin1Char('2'), nn + QLatin1Char('-') + num(dv),
            agency + QStringLiteral(" / ") + account};
}

// ---- Sicoob: wallet, agency, modality, client code, our number and digit, instalment.
BankCodes sicoob(const TgbTitulo& t, const Fitter& fit)
{
    const QString w = digitsOf(t.Carteira);
    QString wallet = QStringLiteral("1"), modality = QStringLiteral("01");
    if (w.size() == 1)
        wallet = w;
    else if (w.size() == 2)
        modality = w;
    else if (w.size() == 3)
        wallet = w.left(1), modality = w.mid(1);
    else if (!w.isEmpty())
        throw BoletoError(QStringLiteral("Carteira"),
                          QStringLiteral("Carteira \"%1\" inválida: o banco 756 usa carteira (1) e modalidade (2).")
                              .arg(t.Carteira.trimmed()));
    const Account a = accountOf(t);
    const QString agency = fit(a.agency, 4, a.agencyField);
    const QString client = fit(t.Cedente.CodigoCedente.trimmed() + t.Cedente.DigitoCodigoCedente.trimmed(), 7,
                               QStringLiteral("CodigoCedente"));
    const QString nn = fit(t.NossoNumero, 7, QStringLiteral("NossoNumero"));
    if (t.Parcela < 1 || t.Parcela > 999)
        throw BoletoError(QStringLiteral("Parcela"),
                          QStringLiteral("Parcela %1 fora da faixa do banco 756 (1 a 999).").arg(t.Parcela));
    // Constant weights 3, 1, 9, 7 from the left over agency, client (10) and number.
    const QString seq = agency + zeroFill(client, 10) + nn;
    static const int weights[] = {3, 1, 9, 7};
    int sum = 0;
    for (int i = 0; i < seq.size(); ++i)
        sum += (seq.at(i).unicode() - '0') * weights[i % 4];
    const int r = sum % 11;
    const int dv = r <= 1 ? 0 : 11 - r;
    return {QString(), wallet + agency + modality + client + nn + num(dv) + zeroFill(num(t.Parcela), 3),
            nn + QLatin1Char('-') + num(dv), agency + QStringLiteral(" / ") + client};
}

// ---- Fibra, ABC Brasil, Pine and Daycoval: agency (4), wallet (3), operation or
// payment convenant (7), our number (10) and its modulo-11 digit. No published layout
// of these banks was at hand: the places follow the generic rule's pieces.
BankCodes operationBank(const TgbTitulo& t, const Fitter& fit)
{
    const Account a = accountOf(t);
    const QString agency = fit(a.agency, 4, a.agencyField);
    const QString wallet = fit(t.Carteira, 3, QStringLiteral("Carteira"));
    const QString operation = fit(t.Cedente.CodigoConvenio, 7, QStringLiteral("CodigoConvenio"));
    const QString nn = fit(t.NossoNumero, 10, QStringLiteral("NossoNumero"));
    const int dv = mod11Zero(nn);
    return {QString(), agency + wallet + operation + nn + num(dv), nn + QLatin1Char('-') + num(dv),
            withDigit(a.agency.trimmed(), a.agencyDigit) + QStringLiteral(" / ")
                + withDigit(a.account.trimmed(), a.accountDigit)};
}

// ---- Banks without a public collection layout: the generic rule of agency (4),
// account (8), wallet (2), our number (10) and its modulo-11 digit.
BankCodes generic(const TgbTitulo& t, const Fitter& fit)
{
    const Account a = accountOf(t);
    const QString agency = fit(a.agency, 4, a.agencyField);
    const QString account = fit(a.account, 8, a.accountField);
    const QString wallet = fit(t.Carteira, 2, QStringLiteral("Carteira"), false);
    const QString nn = fit(t.NossoNumero, 10, QStringLiteral("NossoNumero"));
    const int dv = mod11Zero(nn);
    return {QString(), agency + account + wallet + nn + num(dv), nn + QLatin1Char('-') + num(dv),
            withDigit(a.agency.trimmed(), a.agencyDigit) + QStringLiteral(" / ")
                + withDigit(a.account.trimmed(), a.accountDigit)};
}

} // namespace

QString layoutBank(const QString& code)
{
    const int n = digitsOf(code).toInt();
    if (n == 107 || n == 741)
        return QStringLiteral("237");
    return n <= 0 ? QString() : zeroFill(num(n), 3);
}

QString slipBank(const TgbTitulo& t)
{
    const TgbContaBancaria& c = t.Cedente.ContaBancaria;
    return layoutBank(hasCorrespondent(t) ? c.BancoCorrespondente : c.Banco.Codigo);
}

BankCodes bankCodes(const TgbTitulo& t)
{
    const QString bank = slipBank(t);
    if (bank.isEmpty() || bank.size() > 3)
        throw BoletoError(QStringLiteral("Banco.Codigo"),
                          QStringLiteral("Banco.Codigo \"%1\" inválido: informe o código do banco.")
                              .arg(t.Cedente.ContaBancaria.Banco.Codigo.trimmed()));
    const Fitter fit(bank);
    BankCodes codes;
    switch (bank.toInt()) {
    case 1: codes = bancoDoBrasil(t, fit); break;
    case 33: codes = santander(t, fit); break;
    case 104: codes = caixa(t, fit); break;
    case 237: codes = bradesco(t, fit); break;
    case 341: codes = itau(t, fit); break;
    case 399: codes = hsbc(t, fit); break;
    case 422: codes = safra(t, fit); break;
    case 756: codes = sicoob(t, fit); break;
    case 224: case 246: case 643: case 707: codes = operationBank(t, fit); break;
    default: codes = generic(t, fit); break;
    }
    codes.bank = bank;
    return codes;
}

int ourNumberSize(const TgbTitulo& t)
{
    switch (slipBank(t).toInt()) {
    case 1: return bbOurNumberSize(bbConvenant(t));
    case 33: return 12;
    case 104: return 15;
    case 237: return 11;
    case 341: return 8;
    case 399: return hsbcCnr(t) ? 13 : 10;
    case 422: return 8;
    case 756: return 7;
    default: return 10;
    }
}

QString bankCodeWithDigit(const QString& bank3)
{
    const int dv = 11 - weightedSum(bank3, 2, 4) % 11;
    return bank3 + QLatin1Char('-') + num(dv >= 10 ? 0 : dv);
}

QString bankName(const QString& bank3)
{
    switch (bank3.toInt()) {
    case 1: return QStringLiteral("Banco do Brasil");
    case 33: return QStringLiteral("Santander");
    case 104: return QStringLiteral("CAIXA");
    case 224: return QStringLiteral("Banco Fibra");
    case 237: return QStringLiteral("Bradesco");
    case 246: return QStringLiteral("Banco ABC Brasil");
    case 320: return QStringLiteral("China Construction Bank");
    case 341: return QStringLiteral("Itaú");
    case 399: return QStringLiteral("HSBC");
    case 422: return QStringLiteral("Banco Safra");
    case 453: return QStringLiteral("Banco Rural");
    case 604: return QStringLiteral("Banco Industrial do Brasil");
    case 643: return QStringLiteral("Banco Pine");
    case 707: return QStringLiteral("Banco Daycoval");
    case 756: return QStringLiteral("Sicoob");
    default: return QStringLiteral("Banco %1").arg(bank3);
    }
}

} // namespace talvo::boleto
