#pragma once

namespace selvra::archivio {

class BaseDati;

/// A write transaction: begun IMMEDIATE, so that it takes the write lock at once (waiting for
/// another writer up to the busy timeout) instead of failing later on a lock it cannot raise;
/// rolled back on destruction unless `conferma` committed it.
class Transazione {
  public:
    explicit Transazione(BaseDati& db);
    ~Transazione();
    Transazione(const Transazione&) = delete;
    Transazione& operator=(const Transazione&) = delete;

    void conferma();

  private:
    BaseDati& db_;
    bool aperta_ = true;
};

} // namespace selvra::archivio
