#pragma once
// One batch: the items of a command line or of one drop, dated at one
// moment, each copy made once, and a cancel that ends it.
#include <string>
#include <vector>

#include "DateTime.h"
#include "DatingRule.h"
#include "FileNames.h"
#include "LongNameFinder.h"
#include "System.h"

// The system of one batch: the clock read once, so that every item, and
// every wildcard's view of today's copies, has the same date, even across
// midnight or a format that names the second.
class BatchMoment {
public:
    // A drop names the copier and the reporter that own its dialogs.
    BatchMoment(const System& sys, Copier& copier, Reporter& reporter)
        : clock_(sys.clock.Now()),
          system_{{clock_, sys.formatSettings}, sys.files, copier, reporter, sys.profiles, sys.exeName}
    {
    }
    explicit BatchMoment(const System& sys) : BatchMoment(sys, sys.copier, sys.reporter) {}
    BatchMoment(const BatchMoment&) = delete;
    BatchMoment& operator=(const BatchMoment&) = delete;

    const System& Get() const { return system_; }

private:
    FixedClock clock_;
    System system_;
};

// Dates each item in turn with the settings' mode. The same item twice
// (ignoring case) is dated once. An earlier copy of the items beside it
// (EarlierCopiesInSelection) is left out; of items whose copies would have
// one name, only one is dated: the one whose name carries no date that
// dating would replace, else the first. Each kind left out is named in one
// message after the batch. After an item that the shell reports cancelled
// (a cancel, a "no" to one question, a skip or a failure alike) the user
// is asked whether the rest goes on; "no", or stop becoming true, ends the
// batch after the item at hand, and one last message names the items left.
void DateItems(const std::vector<std::string>& items, const DatingRule& rule, const System& at,
               const FileNames& names, const bool& stop);

// A command line's batch: the format checked once, every wildcard expanded
// before anything is copied, then the items dated at one moment.
void RunBatch(const std::vector<std::string>& arguments, const DatingRule& rule, const System& sys,
              FileNames& names, LongNameFinder& finder, const bool& stop);
