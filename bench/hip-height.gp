# Hip height of a hopper dropped with the defaults: the exact motion against fixed steps, and the
# error of each step length. Call with the CSV written by accuracy and the picture to write:
#   gnuplot -e "csv='hip-height.csv'; png='hip-height.png'" hip-height.gp
set terminal pngcairo size 1000,800 font ",11"
set output png
set datafile separator ","
set key autotitle columnhead
set multiplot layout 2,1
set grid
set xrange [0:2]

set title "Hip height of a dropped hopper"
set ylabel "hip height (scene units)"
set yrange [0.15:0.52]
plot csv using 1:2 with lines linewidth 2 linecolor rgb "black" title "exact", \
     csv every 10 using 1:3 with linespoints pointtype 7 pointsize 0.5 linecolor rgb "red" title "10 ms steps", \
     csv using 1:4 with lines linecolor rgb "blue" title "1 ms steps", \
     0.278125 with lines dashtype 2 linecolor rgb "gray" title "relaxed leg length"

set title "Error against the exact motion"
set xlabel "time (s)"
set ylabel "|error| (scene units)"
set logscale y
set format y "10^{%T}"
set yrange [1e-17:1e-1]
plot csv every 10 using 1:(abs($3 - $2)) with lines linecolor rgb "red" title "10 ms steps", \
     csv using 1:(abs($4 - $2)) with lines linecolor rgb "blue" title "1 ms steps", \
     csv using 1:(abs($5 - $2)) with lines linecolor rgb "dark-green" title "0.1 ms steps"
unset multiplot
