#pragma once
// One running copy per program and database: a lock file beside the
// database, held with an advisory lock of the operating system. The system
// drops the lock when the process ends however it ends, so a crash, a kill or
// a half-written lock file never blocks a later start.
#include <QString>

class tek_kopya_kilidi {
public:
    enum class sonuc {
        alindi,      // this process holds the lock now (or held it already)
        baska_kopya, // another running copy holds it
        hata,        // the lock file cannot be made or locked: see hata()
    };

    // `program` names the program (Tarsolin, Pirvaska); `veri_klasoru` is the
    // folder of the database: the lock is <veri_klasoru>/.<program>.lock.
    tek_kopya_kilidi(const QString& program, const QString& veri_klasoru);
    ~tek_kopya_kilidi();
    tek_kopya_kilidi(const tek_kopya_kilidi&) = delete;
    tek_kopya_kilidi& operator=(const tek_kopya_kilidi&) = delete;

    sonuc al();
    // Lets the lock go and removes its file.
    void birak();
    QString dosya() const { return dosya_; }
    // Why the lock could not be taken (Turkish), after sonuc::hata.
    QString hata() const { return hata_; }

private:
    QString dosya_;
    QString hata_;
    int fd_ = -1;
};
