#pragma once

// A pool of worker threads for computations over many records (a property
// of every record of a source, one value per line of `talvo calc`).
//
// Each index is handed to exactly one thread; what a computation shares
// beyond its own record must be safe to use from several threads
// (Talvo::Source, the property manager and the CSRML file cache are).
// Nothing here touches Qt: a caller with a window runs forEachIndex off the
// GUI thread or in slices, and reports progress from the GUI thread.

#include <cstddef>
#include <functional>
#include <string>

namespace Talvo {

// The number of processors of the machine (at least 1).
unsigned defaultWorkerCount();

// The threads a calculation may use for the work it does once for all
// records (reading and compiling a file it uses): the number the process
// was given (talvo calc --threads), else defaultWorkerCount().
unsigned calculationThreads();
void setCalculationThreads(unsigned threads);

// Runs work(i) for every i in [0, count) on up to `workers` threads, the
// calling thread among them, and returns when every index is done. An
// exception that escapes work(i) is caught on the thread that ran it and
// handed to failed(i, message) when given; the other indices go on.
void forEachIndex(std::size_t count, unsigned workers, const std::function<void(std::size_t)>& work,
    const std::function<void(std::size_t, const std::string&)>& failed = {});

// Like forEachIndex, for results that are used in index order: make(i)
// gives the text of index i (failed(i, message) gives it when make throws)
// and deliver(text) receives the texts in index order, one call at a time,
// on whichever thread completes the next one in order. No thread waits for
// a slow index while others are free, except that at most `window` texts
// are held: a thread ahead by more waits until the texts before it are
// delivered. An exception from deliver stops the work and is rethrown here.
void forEachIndexInOrder(std::size_t count, unsigned workers, std::size_t window,
    const std::function<std::string(std::size_t)>& make,
    const std::function<std::string(std::size_t, const std::string&)>& failed,
    const std::function<void(std::string&)>& deliver);

// The same for results the caller keeps in slots of its own, so that a
// result need not be a text (a long value written as it is turned into
// text, in pieces): the slot of index i is i % min(window, count).
// make(i, slot) leaves the result of index i in its slot (failed(i, slot,
// message) when make throws) and deliver(slot) hands it on, in index order;
// a slot is not made into again before deliver is done with it.
void forEachIndexInSlots(std::size_t count, unsigned workers, std::size_t window,
    const std::function<void(std::size_t, std::size_t)>& make,
    const std::function<void(std::size_t, std::size_t, const std::string&)>& failed,
    const std::function<void(std::size_t)>& deliver);

} // namespace Talvo
