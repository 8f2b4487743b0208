/*
 * Repeats DoWork on a separate thread until asked to stop, sharing its flags and progress with
 * other threads under locks. WorkerBehaviourZM polls Stopped each frame, so the finished callback
 * runs from Update and not on the worker's thread.
 */
#include "game/line_puzzle/framework/spare/worker_zm.h"

#include "engine/core/game_object.h"

namespace game {

WorkerZM::~WorkerZM() { Join(); }

void WorkerZM::Join() {
  // Stop only sets a flag, so the join waits for the current DoWork to return.
  Stop();
  if (thread_.joinable()) thread_.join();
}

void WorkerZM::StartWorker() {
  thread_ = std::thread([this] { Run(); });
}

void WorkerZM::Run() {
  // An exception that left the thread's function would end the whole program.
  try {
    Begin();
    while (!Stopping()) DoWork();
  } catch (...) {
    // A failed worker ends like a finished one; its owner sees Stopped.
  }
  SetStopped();
}

void WorkerZM::SetStopped() {
  {
    std::lock_guard<std::mutex> lock(stopLock);
    stopped = true;
  }
  // Called on the worker's thread after the lock is released, so the handler may ask Stopped
  // without deadlocking.
  if (OnStopped) OnStopped();
}

void WorkerZM::Stop() {
  std::lock_guard<std::mutex> lock(stopLock);
  stopping = true;
}

bool WorkerZM::Stopping() {
  std::lock_guard<std::mutex> lock(stopLock);
  return stopping;
}

bool WorkerZM::Stopped() {
  std::lock_guard<std::mutex> lock(stopLock);
  return stopped;
}

float WorkerZM::Progress() {
  std::lock_guard<std::mutex> lock(progressLock);
  return progress;
}

void WorkerZM::SetProgress(float value) {
  std::lock_guard<std::mutex> lock(progressLock);
  progress = value;
}

WorkerBehaviourZM* WorkerBehaviourZM::StartWorker(std::shared_ptr<WorkerZM> worker, Finished callback) {
  auto* behaviour = engine::GameObject::Create("worker")->AddComponent<WorkerBehaviourZM>();
  behaviour->Run(std::move(worker), std::move(callback));
  return behaviour;
}

void WorkerBehaviourZM::Run(std::shared_ptr<WorkerZM> w, Finished callback) {
  worker = std::move(w);
  finishedCallback = std::move(callback);
  worker->StartWorker();
}

void WorkerBehaviourZM::Update() {
  if (!worker || !worker->Stopped()) return;
  // Emptying the member makes any later Update return early, while done keeps the worker alive
  // through the callback.
  std::shared_ptr<WorkerZM> done = std::move(worker);
  if (finishedCallback) finishedCallback(*done);
  engine::Destroy(gameObject());
}

}  // namespace game
